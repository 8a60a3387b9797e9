// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "AssistiveJoin.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>

#if __has_include(<QtGui/private/qspiaccessiblebridge_p.h>)
#include <QtGui/private/qspiaccessiblebridge_p.h>
#define SUMMATOR_HAS_SPI_BRIDGE 1
#endif

namespace workarounds {

namespace {

#ifdef SUMMATOR_HAS_SPI_BRIDGE
// The bridge keeps the object that watches the status to itself; a member
// named in an explicit instantiation may be reached (the language allows it
// there), so the object is read through a pointer to that member. The
// member's name stands in the toolkit's private header of 6.4 and of the
// later versions seen.
template <auto Member>
struct StatusWatcherOf {
    friend QObject* StatusWatcher(QSpiAccessibleBridge& bridge) {
        // The watcher's first and only base is QObject.
        return static_cast<QObject*>(static_cast<void*>(bridge.*Member));
    }
};
template struct StatusWatcherOf<&QSpiAccessibleBridge::dbusConnection>;
QObject* StatusWatcher(QSpiAccessibleBridge& bridge);
#endif

// The toolkit's own time to join after the status changed, where it does.
constexpr int ToolkitsTurnMilliseconds = 200;

class Join : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public Q_SLOTS:
    // The status's properties changed (org.freedesktop.DBus.Properties).
    void Changed(const QString& interface, const QVariantMap& changed, const QStringList&) {
        if (interface != QLatin1StringView("org.a11y.Status")) {
            return;
        }
        if (!changed.value(QStringLiteral("IsEnabled")).toBool() &&
            !changed.value(QStringLiteral("ScreenReaderEnabled")).toBool()) {
            return;
        }
        QTimer::singleShot(ToolkitsTurnMilliseconds, this, &Join::JoinIfNotJoined);
    }

private:
    static void JoinIfNotJoined() {
#ifdef SUMMATOR_HAS_SPI_BRIDGE
        QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
        auto* bridge = platform != nullptr
                           ? dynamic_cast<QSpiAccessibleBridge*>(platform->accessibility())
                           : nullptr;
        if (bridge == nullptr || bridge->isActive()) {
            return;
        }
        // Connected already (to the address the X server tells), yet never
        // told to serve: it is told now, through its slot, found by name.
        if (QDBusConnection(QStringLiteral("a11y")).isConnected()) {
            QMetaObject::invokeMethod(bridge, "enabledChanged", Q_ARG(bool, true));
            return;
        }
        // Else the watcher reads the status again, as 6.4 does when the
        // bus's service appears (later versions name it otherwise), and
        // connects.
        QObject* watcher = StatusWatcher(*bridge);
        for (const char* reread : {"serviceRegistered()", "checkEnabledState()"}) {
            const int index = watcher->metaObject()->indexOfMethod(reread);
            if (index >= 0) {
                watcher->metaObject()->method(index).invoke(watcher);
                return;
            }
        }
#endif
    }
};

}  // namespace

void JoinAssistiveTechnologiesLater() {
    static QPointer<Join> join;
    if (join != nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) {
        return;
    }
    join = new Join(QCoreApplication::instance());
    // The session bus's signals are connected by name.
    session.connect(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                    QStringLiteral("org.freedesktop.DBus.Properties"),
                    QStringLiteral("PropertiesChanged"), join,
                    SLOT(Changed(QString, QVariantMap, QStringList)));
}

}  // namespace workarounds

#include "AssistiveJoin.moc"
