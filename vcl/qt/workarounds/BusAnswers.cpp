// SPDX-FileCopyrightText: 2026 The Summator developers
// SPDX-License-Identifier: MIT

#include "BusAnswers.h"

#include <QtGui/private/qaccessiblebridgeutils_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QEvent>
#include <QHash>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <QXmlStreamReader>
#include <array>
#include <iterator>
#include <optional>

#include "BusBacklog.h"
#include "BusEditAnswers.h"
#include "BusTextAnswers.h"
#include "ModalBlocking.h"

namespace workarounds {

using namespace Qt::StringLiterals;

namespace {

// A reference to an object on the bus: (so).
struct BusReference {
    QString service;
    QDBusObjectPath path;
};

}  // namespace

}  // namespace workarounds

// Has to stand at global scope and before the first QVariant made of the type, so the namespaces
// are closed around it and opened again.
Q_DECLARE_METATYPE(workarounds::BusReference)

namespace workarounds {

namespace {

// The structure's begin and end make the two fields one value of signature (so); without them they
// would be sent as two separate arguments.
QDBusArgument& operator<<(QDBusArgument& argument, const BusReference& reference) {
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, BusReference& reference) {
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

// Where the bridge places the objects, and its connection's name.
const QString Objects = u"/org/a11y/atspi/accessible"_s;
const QString Root = u"/org/a11y/atspi/accessible/root"_s;
const QString NoObject = u"/org/a11y/atspi/null"_s;
const QString BridgeConnection = u"a11y"_s;

const QString Properties = u"org.freedesktop.DBus.Properties"_s;
const QString Introspectable = u"org.freedesktop.DBus.Introspectable"_s;
const QString InvalidArgs = u"org.freedesktop.DBus.Error.InvalidArgs"_s;
const QString UnknownObject = u"org.freedesktop.DBus.Error.UnknownObject"_s;
const QString UnknownInterface = u"org.freedesktop.DBus.Error.UnknownInterface"_s;
const QString UnknownMethod = u"org.freedesktop.DBus.Error.UnknownMethod"_s;

// The interfaces an object announces: each method's arguments, and each
// property, and whether a client may set it.
struct Announced {
    // By method name, the types of the incoming arguments joined into one signature. GetInterfaces
    // below has only an outgoing argument, so it is kept as an empty string and takes a message
    // without arguments.
    QHash<QString, QString> methods;
    QHash<QString, bool> properties;
};

// Turns the introspection into a table to check messages against. The text is a run of interface
// elements with no single root, which XML demands, so it is wrapped in a node. While reading,
// `interface` and `method` point at the entries being filled in; each is set anew when its hash
// gains an entry, since an insertion may move the others.
QHash<QString, Announced> Read(const QString& introspection) {
    QHash<QString, Announced> interfaces;
    QXmlStreamReader xml(u"<node>"_s + introspection + u"</node>"_s);
    Announced* interface = nullptr;
    QString* method = nullptr;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto attributes = xml.attributes();
        const QStringView element = xml.name();
        if (element == u"interface") {
            interface = &interfaces[attributes.value(QLatin1StringView("name")).toString()];
            method = nullptr;
        } else if (element == u"method" && interface != nullptr) {
            method = &interface->methods[attributes.value(QLatin1StringView("name")).toString()];
            // An argument's type is appended, so a method met a second time starts again from an
            // empty signature.
            method->clear();
        } else if (element == u"property" && interface != nullptr) {
            // Both "write" and "readwrite" contain the word; "read" does not and gives false.
            interface->properties[attributes.value(QLatin1StringView("name")).toString()] =
                attributes.value(QLatin1StringView("access")).contains(u"write");
            method = nullptr;
        } else if (element == u"arg" && method != nullptr &&
                   attributes.value(QLatin1StringView("direction")) != u"out") {
            *method += attributes.value(QLatin1StringView("type"));
        }
    }
    return interfaces;
}

// Finds the object a message is meant for, the reverse of PathOf. The root path is the
// application; below Objects the rest must be a number, so /org/a11y/atspi/accessible/42 gives the
// object with id 42. Any other path, an id not in use, or an object no longer valid gives null.
QAccessibleInterface* ObjectAt(const QString& path) {
    if (path == Root) {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    if (!path.startsWith(Objects + u'/')) {
        return nullptr;
    }
    bool number = false;
    const QAccessible::Id id = QStringView(path).sliced(Objects.size() + 1).toUInt(&number);
    QAccessibleInterface* object = number ? QAccessible::accessibleInterface(id) : nullptr;
    return object != nullptr && object->isValid() ? object : nullptr;
}

QString PathOf(QAccessibleInterface* object) {
    if (object == nullptr || !object->isValid()) {
        return NoObject;
    }
    if (object->role() == QAccessible::Application) {
        return Root;
    }
    // Asking for the id registers the object where it has none yet, so that ObjectAt can find it
    // by this path later.
    return Objects + u'/' + QString::number(QAccessible::uniqueId(object));
}

// Behind a modal window a control takes no request of an assistive
// technology; it says so.
bool Held(QAccessibleInterface& object) {
    // An object that is no widget, or has no QObject behind it, is not held off. The check of the
    // type is what allows the cast below.
    const QObject* owner = object.object();
    return owner != nullptr && owner->isWidgetType() &&
           IsBlockedByModalWindow(*static_cast<const QWidget*>(owner));
}

// The requests of each interface that a control holds off behind a modal
// window; each answers whether it was done.
const QHash<QString, QSet<QString>>& Requests() {
    // DoAction is not listed here: handleMessage holds it off by itself, together with the check
    // of its index.
    static const QHash<QString, QSet<QString>> requests = {
        {u"org.a11y.atspi.Component"_s, {u"GrabFocus"_s}},
        {u"org.a11y.atspi.Text"_s,
         {u"SetCaretOffset"_s, u"AddSelection"_s, u"RemoveSelection"_s, u"SetSelection"_s}},
        {u"org.a11y.atspi.EditableText"_s,
         {u"SetTextContents"_s, u"InsertText"_s, u"CutText"_s, u"DeleteText"_s, u"PasteText"_s}},
    };
    return requests;
}

// A method of AT-SPI's that the toolkit's bridge of 6.4 serves, or the
// program does, but does not announce: an object that announces its
// interface announces it too, where a later bridge does not already.
struct Unannounced {
    // `interface` says where the method belongs, `name` is what shows that it is announced
    // already, and `method` is the XML to add. The XML goes in whole or not at all, by that one
    // name.
    QLatin1StringView interface;
    QLatin1StringView name;
    QLatin1StringView method;

    static const std::array<Unannounced, 2>& All() {
        static const std::array<Unannounced, 2> all = {{
            {QLatin1StringView("org.a11y.atspi.Accessible"), QLatin1StringView("GetInterfaces"),
             QLatin1StringView("    <method name=\"GetInterfaces\">\n"
                               "      <arg direction=\"out\" type=\"as\"/>\n"
                               "    </method>\n")},
            {QLatin1StringView("org.a11y.atspi.Text"), QLatin1StringView(MoreTextMethodsName),
             QLatin1StringView(MoreTextMethods)},
        }};
        return all;
    }

    void AddTo(QString& introspection) const {
        const QString opening = u"<interface name=\""_s + interface + u"\">"_s;
        const qsizetype at = introspection.indexOf(opening);
        // An object without the interface keeps its introspection as it was.
        if (at < 0) {
            return;
        }
        // Announced twice, a method's arguments would read as both.
        const qsizetype end = introspection.indexOf(u"</interface>"_s, at);
        const QString named = u"name=\""_s + name + u'"';
        // Only the text up to this interface's closing tag is searched, so a method of the same
        // name in another interface does not count. The addition goes just before that tag.
        if (end > at && !QStringView(introspection).sliced(at, end - at).contains(named)) {
            introspection.insert(end, method);
        }
    }
};

// Stands on the bus in place of the bridge's own object and keeps a pointer to it. A message is
// first matched to an object, then to the interface, method and signature which that object
// announces; what does not match gets an error reply. What does is answered here or by the helpers
// for text and editing, and the rest is passed to the bridge.
class BusFront : public QDBusVirtualObject {
public:
    BusFront(QDBusVirtualObject* toolkit, QObject* parent)
        : QDBusVirtualObject(parent), toolkit_(toolkit) {}

    QDBusVirtualObject* Toolkit() const { return toolkit_; }

    // The same text serves the client that asks for it, through the connection, and AnnouncedBy,
    // which checks messages by it. So a method added here is both told to clients and accepted
    // from them.
    QString introspect(const QString& path) const override {
        if (toolkit_ == nullptr) {
            return {};
        }
        QString introspection = toolkit_->introspect(path);
        for (const Unannounced& unannounced : Unannounced::All()) {
            unannounced.AddTo(introspection);
        }
        return introspection;
    }

    // Every message is answered here by what the object announces; only one
    // the bridge is known to answer rightly goes on to it.
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        // False leaves a message to the connection. For a method call, true means that a reply has
        // been sent or is seen to by whoever took the call.
        if (message.type() != QDBusMessage::MethodCallMessage) {
            return false;
        }
        const QString interface = message.interface();
        const QString member = message.member();
        QAccessibleInterface* object = ObjectAt(message.path());
        if (object == nullptr) {
            return Refuse(message, bus, UnknownObject, u"No object at %1"_s.arg(message.path()));
        }
        if (interface == Introspectable) {
            if (member != u"Introspect") {
                return Refuse(message, bus, UnknownMethod,
                              u"No method %1.%2"_s.arg(interface, member));
            }
            // The connection answers it, from introspect().
            return false;
        }
        // The reference points into `readings_`, which the next message may change. It is used for
        // the checks and not after a request has been carried out, since that may bring in further
        // messages.
        const QHash<QString, Announced>& announced = AnnouncedBy(message.path(), object);
        if (interface == Properties) {
            return AnswerProperties(*object, announced, message, bus);
        }
        // D-Bus lets a call leave out its interface, but the checks below look the method up by
        // it.
        if (interface.isEmpty()) {
            return Refuse(message, bus, UnknownMethod,
                          u"%1 names no interface, which the object asks for"_s.arg(member));
        }
        const auto found = announced.constFind(interface);
        if (found == announced.cend()) {
            return Refuse(message, bus, UnknownInterface,
                          u"No interface %1 at %2"_s.arg(interface, message.path()));
        }
        const auto method = found->methods.constFind(member);
        if (method == found->methods.cend()) {
            return Refuse(message, bus, UnknownMethod, u"No method %1.%2"_s.arg(interface, member));
        }
        // The types must match exactly. A method announced with "isi" refuses "is" and "iss"
        // alike, so the code that handles it can count on the number and the types of its
        // arguments.
        if (message.signature() != *method) {
            return Refuse(message, bus, InvalidArgs, u"%1 takes (%2)"_s.arg(member, *method));
        }
        // Comes after the signature check, so a malformed request gets its error even behind a
        // modal window, and a well-formed one gets false: not done.
        if (Requests().value(interface).contains(member) && Held(*object)) {
            bus.send(message.createReply(QVariant(false)));
            return true;
        }
        // False from the helper means that it has not answered, and the question goes on to the
        // bridge. Requests to edit, below, do not reach the bridge at all.
        if (interface == u"org.a11y.atspi.Text" && AnswerTextQuestion(*object, message, bus)) {
            return true;
        }
        if (interface == u"org.a11y.atspi.EditableText") {
            AnswerEditRequest(*object, message, bus);
            return true;
        }
        if (interface == u"org.a11y.atspi.Action" && member == u"DoAction") {
            const int index = message.arguments().at(0).toInt();
            // The index counts in this list, so with two actions 0 and 1 go on to the bridge, and
            // 2 or -1 is answered false.
            const QStringList actions = QAccessibleBridgeUtils::effectiveActionNames(object);
            if (index < 0 || index >= actions.size() || Held(*object)) {
                bus.send(message.createReply(QVariant(false)));
                return true;
            }
        }
        return Pass(message, bus);
    }

private:
    // What an object announces, read once for it: each message would
    // otherwise build and read its introspection again. Every error box's
    // objects come with paths of their own, so the readings of objects that
    // are gone are dropped whenever the readings have doubled since the last
    // time: they stay within twice the objects that live.
    const QHash<QString, Announced>& AnnouncedBy(const QString& path,
                                                 QAccessibleInterface* object) {
        // A path not seen before gets an entry with a null object, which differs from `object` and
        // so is read below. The same happens where a path has come to stand for another object.
        Reading* reading = &readings_[path];
        if (reading->object != object) {
            *reading = {object, Read(introspect(path))};
            // The 16 keeps a small table from being swept again and again. At first the sweep
            // comes with the 17th reading; if 10 are left after it, the next comes with the 37th.
            if (readings_.size() > 2 * livingAtLastSweep_ + 16) {
                SweepGone();
                // The sweep may move the entries, so the pointer is looked up again. The entry
                // itself is still there, as its path leads to this very object.
                reading = &readings_[path];
            }
        }
        return reading->announced;
    }

    void SweepGone() {
        for (auto it = readings_.begin(); it != readings_.end();) {
            // The stored pointer is only compared, not followed, as its object may be gone. A
            // reading stays if its path still leads to the same object.
            it = ObjectAt(it.key()) == it->object ? std::next(it) : readings_.erase(it);
        }
        livingAtLastSweep_ = readings_.size();
    }

    struct Reading {
        QAccessibleInterface* object = nullptr;
        QHash<QString, Announced> announced;
    };
    QHash<QString, Reading> readings_;
    qsizetype livingAtLastSweep_ = 0;

    // Where the bridge declines what it announced, the connection's own
    // answer would look for an object that is not there: the answer is here.
    bool Pass(const QDBusMessage& message, const QDBusConnection& bus) {
        // The pointer is null once the bridge has destroyed its object; the client then gets an
        // error instead of silence.
        if (toolkit_ != nullptr && toolkit_->handleMessage(message, bus)) {
            return true;
        }
        return Refuse(message, bus, u"org.freedesktop.DBus.Error.Failed"_s,
                      u"%1.%2 is not answered here"_s.arg(message.interface(), message.member()));
    }

    // Returns true since an error is an answer too, which lets the callers return its result
    // directly.
    static bool Refuse(const QDBusMessage& message, const QDBusConnection& bus,
                       const QString& error, const QString& why) {
        bus.send(message.createErrorReply(error, why));
        return true;
    }

    // Objects do not announce the Properties interface itself in what is checked above, so its
    // three methods and their signatures are checked here: "ss" for Get, "ssv" for Set, "s" for
    // GetAll.
    bool AnswerProperties(QAccessibleInterface& object, const QHash<QString, Announced>& announced,
                          const QDBusMessage& message, const QDBusConnection& bus) {
        const QString member = message.member();
        const QString signature = message.signature();
        const QVariantList arguments = message.arguments();
        const bool get = member == u"Get" && signature == u"ss";
        const bool set = member == u"Set" && signature == u"ssv";
        if (member == u"GetAll" && signature == u"s") {
            QVariantMap values;
            const QString interface = arguments.at(0).toString();
            if (!announced.contains(interface)) {
                return Refuse(message, bus, UnknownInterface, u"No interface %1"_s.arg(interface));
            }
            // A copy, so that the loop does not depend on `readings_` while the values are asked
            // of the object.
            const Announced properties = announced.value(interface);
            for (auto property = properties.properties.cbegin();
                 property != properties.properties.cend(); ++property) {
                // A property that is announced but that Value does not know is left out of the
                // answer, rather than failing all of it.
                if (const std::optional<QVariant> value =
                        Value(object, interface, property.key(), bus);
                    value.has_value()) {
                    values.insert(property.key(), *value);
                }
            }
            bus.send(message.createReply(QVariant(values)));
            return true;
        }
        if (!get && !set) {
            // Tells a method that does not exist from one of the three called with the wrong
            // arguments.
            if (member != u"Get" && member != u"Set" && member != u"GetAll") {
                return Refuse(message, bus, UnknownMethod,
                              u"No method %1.%2"_s.arg(Properties, member));
            }
            return Refuse(message, bus, InvalidArgs,
                          u"%1 of the properties takes other arguments"_s.arg(member));
        }
        const QString interface = arguments.at(0).toString();
        const QString name = arguments.at(1).toString();
        // For an interface the object does not announce this is empty, so the answer is that there
        // is no such property.
        const QHash<QString, bool> properties = announced.value(interface).properties;
        const auto found = properties.constFind(name);
        if (found == properties.cend()) {
            bus.send(message.createErrorReply(u"org.freedesktop.DBus.Error.UnknownProperty"_s,
                                              u"No property %1.%2"_s.arg(interface, name)));
            return true;
        }
        if (get) {
            // Told from the value kept here, the one last set, or 0 before any was.
            if (interface == u"org.a11y.atspi.Application" && name == u"Id") {
                bus.send(message.createReply(QVariant::fromValue(QDBusVariant(applicationId_))));
                return true;
            }
            return Pass(message, bus);
        }
        if (!*found) {
            bus.send(message.createErrorReply(u"org.freedesktop.DBus.Error.PropertyReadOnly"_s,
                                              u"%1.%2 is read only"_s.arg(interface, name)));
            return true;
        }
        if (interface == u"org.a11y.atspi.Application" && name == u"Id") {
            // The bridge keeps the id and never answers.
            applicationId_ = qvariant_cast<QDBusVariant>(arguments.at(2)).variant().toInt();
            Pass(message, bus);
            // Set returns nothing, so the reply is empty; without it the client would wait until
            // its call timed out.
            bus.send(message.createReply());
            return true;
        }
        return Pass(message, bus);
    }

    // A property's value as the bridge tells it when asked for it alone.
    std::optional<QVariant> Value(QAccessibleInterface& object, QStringView interface,
                                  QStringView name, const QDBusConnection& bus) const {
        // The type of each value matters, as it decides the type sent on the bus. What is not
        // listed ends in nullopt, also where the object has no text or value interface to ask.
        if (interface == u"org.a11y.atspi.Accessible") {
            if (name == u"Name") {
                return object.text(QAccessible::Name);
            }
            if (name == u"Description") {
                return object.text(QAccessible::Description);
            }
            if (name == u"HelpText") {
                return object.text(QAccessible::Help);
            }
            if (name == u"ChildCount") {
                return object.childCount();
            }
            if (name == u"Locale") {
                return QLocale().name();
            }
            if (name == u"Parent") {
                return QVariant::fromValue(Parent(object, bus));
            }
        } else if (interface == u"org.a11y.atspi.Action" && name == u"NActions") {
            // The size is a 64-bit number on most platforms and would be sent as one; the cast
            // makes it the 32-bit integer of the property.
            return static_cast<int>(QAccessibleBridgeUtils::effectiveActionNames(&object).size());
        } else if (interface == u"org.a11y.atspi.Text" && object.textInterface() != nullptr) {
            if (name == u"CharacterCount") {
                return object.textInterface()->characterCount();
            }
            if (name == u"CaretOffset") {
                return object.textInterface()->cursorPosition();
            }
        } else if (interface == u"org.a11y.atspi.Application") {
            if (name == u"ToolkitName") {
                return u"Qt"_s;
            }
            if (name == u"Version") {
                return QString::fromLatin1(qVersion());
            }
            if (name == u"AtspiVersion") {
                return u"2.1"_s;
            }
            if (name == u"Id") {
                return applicationId_;
            }
        } else if (interface == u"org.a11y.atspi.Value" && object.valueInterface() != nullptr) {
            QAccessibleValueInterface* value = object.valueInterface();
            if (name == u"CurrentValue") {
                return value->currentValue().toDouble();
            }
            if (name == u"MinimumValue") {
                return value->minimumValue().toDouble();
            }
            if (name == u"MaximumValue") {
                return value->maximumValue().toDouble();
            }
            if (name == u"MinimumIncrement") {
                return value->minimumStepSize().toDouble();
            }
        }
        return std::nullopt;
    }

    // The application has none.
    static BusReference Parent(QAccessibleInterface& object, const QDBusConnection& bus) {
        // An object without a parent gets the path NoObject, through PathOf, with the service
        // still filled in.
        return {bus.baseService(), QDBusObjectPath(PathOf(object.parent()))};
    }

    // Not owned: the bridge's object may be destroyed first, and the pointer then becomes null,
    // which introspect and Pass check.
    QPointer<QDBusVirtualObject> toolkit_;
    int applicationId_ = 0;
};

// Puts the front in the bridge's place on its connection, whenever the
// bridge has just made its objects: its adaptor is one of them.
class FrontKeeper : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            // The event comes while the child is still being constructed and before it can be
            // registered on the bus, so the work waits for the event loop. Several children queue
            // several calls; once the front is in place, the later ones find it and return.
            QMetaObject::invokeMethod(this, &FrontKeeper::TakeOver, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

    void TakeOver() {
        // Opens nothing: the name finds the connection the bridge has made, or gives one that is
        // not connected.
        QDBusConnection bus(BridgeConnection);
        if (!bus.isConnected()) {
            return;
        }
        auto* registered = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(Objects));
        // Nothing is there yet, or the front already is. Without the second check the front would
        // be set in front of itself and pass messages round in a circle.
        if (registered == nullptr || registered == front_) {
            return;
        }
        // Without it a BusReference in a reply could not be written to the bus. Registering the
        // type again does no harm.
        qDBusRegisterMetaType<BusReference>();
        LiftBusBacklogBound(bus);
        // A front from an earlier turn stands before an object that the bridge has since replaced;
        // deleting it makes the pointer null.
        delete front_;
        front_ = new BusFront(registered, this);
        // A path holds one object at a time, so the bridge's has to leave before the front can be
        // registered. SubPath then gives the front the paths below Objects as well.
        bus.unregisterObject(Objects, QDBusConnection::UnregisterNode);
        // If the front is refused, the bridge's object goes back, so that clients still get
        // answers. It is then found in place at the next call, which tries again.
        if (!bus.registerVirtualObject(Objects, front_, QDBusConnection::SubPath)) {
            bus.registerVirtualObject(Objects, registered, QDBusConnection::SubPath);
        }
    }

private:
    QPointer<BusFront> front_;
};

// Stands the front in place once the bridge serves: the toolkit makes its
// bridge only when it is first asked for, and a program no assistive
// technology reads never asks.
class FrontInstaller : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        // One keeper per bridge is enough, as its filter sees each later addition. If the bridge
        // goes, so does the keeper, and the next activation makes another.
        if (!active || keeper_ != nullptr) {
            return;
        }
        QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
        // The cast goes across to another base of the same object. A platform whose accessibility
        // is no QObject gives null, and nothing is put in place there.
        auto* bridge =
            platform != nullptr ? dynamic_cast<QObject*>(platform->accessibility()) : nullptr;
        if (bridge == nullptr) {
            return;
        }
        // The bridge owns the keeper, and the keeper its front. The filter is installed after the
        // keeper has become a child, so the keeper's own addition does not set it off.
        keeper_ = new FrontKeeper(bridge);
        bridge->installEventFilter(keeper_);
        // The bridge makes its objects once it has told of the change.
        QMetaObject::invokeMethod(keeper_, &FrontKeeper::TakeOver, Qt::QueuedConnection);
    }

private:
    QPointer<FrontKeeper> keeper_;
};

}  // namespace

// To be called before accessibility becomes active, as observers are told of changes and not of
// the present state. The installer is static because the toolkit keeps a pointer to it, and the
// second static makes further calls install nothing more.
void InstallBusAnswers() {
    static FrontInstaller installer;
    static const bool installed = [] {
        QAccessible::installActivationObserver(&installer);
        return true;
    }();
    static_cast<void>(installed);
}

}  // namespace workarounds
