#pragma once

#include <QLabel>
#include <string_view>

// A caption. It takes no focus and sizes itself to its text in its font.
class TLabel : public QLabel {
    Q_OBJECT

public:
    static constexpr std::string_view ClassName = "TLabel";

    explicit TLabel(QWidget* parent = nullptr);

    // Fits the size to the caption, keeping the top left corner.
    void AdjustBounds();

protected:
    void changeEvent(QEvent* event) override;
};
