#pragma once

#include <functional>

class QMessageBox;

// Arms a watcher for the next modal message box: once the box shows,
// `inspect` looks at it, and then its OK button is pressed. Call before the
// action that opens the box; NextMessageBoxInspected, after it, disarms the
// watcher and tells whether a box came.
using BoxInspector = std::function<void(QMessageBox&)>;
void InspectNextMessageBox(BoxInspector inspect);
bool NextMessageBoxInspected();
