// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "AssistiveJoin.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaObject>
#include <QPointer>
#include <QStringList>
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

// Acts once the toolkit has answered the same change by itself, where it
// does: its answer to the status's signal is delivered before the call this
// queues. Every moment waited beyond that is one in which a reader that has
// started hears nothing of a key.
class Join : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT
public:
    using QObject::QObject;
    ~Join() override {
        if (watching_) {
            QAccessible::removeActivationObserver(this);
        }
    }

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
        QMetaObject::invokeMethod(this, &Join::JoinIfNotJoined, Qt::QueuedConnection);
    }

private:
    void JoinIfNotJoined() {
#ifdef SUMMATOR_HAS_SPI_BRIDGE
        QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
        auto* bridge = platform != nullptr
                           ? dynamic_cast<QSpiAccessibleBridge*>(platform->accessibility())
                           : nullptr;
        if (bridge == nullptr || bridge->isActive()) {
            return;
        }
        WatchServing();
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

    // The toolkit, serving from now on, tells nothing of what happened
    // before: a key that moved the focus before it served is never heard.
    // So the focus is told as it starts serving, once its bridge is made
    // (after the toolkit has told the observers).
    void accessibilityActiveChanged(bool active) override {
        if (active) {
            QMetaObject::invokeMethod(this, &Join::TellFocus, Qt::QueuedConnection);
        }
    }

    void TellFocus() {
        if (watching_) {
            QAccessible::removeActivationObserver(this);
            watching_ = false;
        }
        QObject* focus = QGuiApplication::focusObject();
        if (focus == nullptr || !QAccessible::isActive()) {
            return;
        }
        QAccessibleEvent event(focus, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }

    void WatchServing() {
        if (!watching_) {
            QAccessible::installActivationObserver(this);
            watching_ = true;
        }
    }

    bool watching_ = false;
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
