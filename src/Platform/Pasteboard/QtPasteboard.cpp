#include "Platform/Pasteboard/QtPasteboard.h"

#include "Platform/X11/X11Connection.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QSet>

#include <xcb/xcb.h>

// X11 headers last: they define macros (Bool, Status, None) that clash with Qt.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

using namespace Qt::StringLiterals;

namespace
{

QClipboard *clipboard()
{
    return QGuiApplication::clipboard();
}

// What an owner advertises that holds its contents: MIME types, and the text targets of programs
// that predate them. Everything else is the selection protocol's own machinery (TARGETS,
// TIMESTAMP, MULTIPLE, DELETE, INCR, SAVE_TARGETS…): asking an owner to "convert" to one of those
// makes some wait, fail or die (MULTIPLE needs a parameter list a plain read does not give, DELETE
// asks the owner to drop its selection), and none of them is worth putting back.
bool isDataFormat(const QString &format)
{
    static const QSet<QString> textTargets{u"UTF8_STRING"_s, u"STRING"_s, u"TEXT"_s, u"COMPOUND_TEXT"_s};
    return format.contains(u'/') || textTargets.contains(format);
}
}

QtPasteboard::QtPasteboard(X11Connection &connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
{
    Display *display = m_connection.display();
    int errorBase = 0;
    if (display != nullptr && XFixesQueryExtension(display, &m_xfixesEventBase, &errorBase) != 0) {
        XFixesSelectSelectionInput(display, m_connection.rootWindow(), m_connection.atom("CLIPBOARD"),
                                   XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask
                                       | XFixesSelectionClientCloseNotifyMask);
        m_handler = m_connection.addHandler([this](const XEvent &event) {
            if (event.type == m_xfixesEventBase + XFixesSelectionNotify)
                ++m_count;
        });
        XFlush(display);
    } else {
        m_xfixesEventBase = -1;
        connect(clipboard(), &QClipboard::dataChanged, this, [this] { ++m_count; });
    }
    // A program without a GUI application (a console tool, the container's own tests) has no Qt
    // display connection to watch requests on.
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    auto *x11 = gui != nullptr ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (display != nullptr && x11 != nullptr && x11->connection() != nullptr) {
        m_clientBits = ~quint32(xcb_get_setup(x11->connection())->resource_id_mask);
        m_clipboardAtom = quint32(m_connection.atom("CLIPBOARD"));
        for (const char *target : {"TARGETS", "TIMESTAMP", "MULTIPLE", "SAVE_TARGETS", "DELETE", "INCR"})
            m_protocolTargets.insert(quint32(m_connection.atom(target)));
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
}

QtPasteboard::~QtPasteboard()
{
    if (m_clientBits != 0 && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeNativeEventFilter(this);
    if (m_handler != 0)
        m_connection.removeHandler(m_handler);
}

bool QtPasteboard::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result)
{
    Q_UNUSED(result)
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_SELECTION_REQUEST)
        return false;
    const auto *request = reinterpret_cast<const xcb_selection_request_event_t *>(event);
    if (request->selection == m_clipboardAtom && !m_protocolTargets.contains(request->target))
        ++m_requestsByClient[clientOf(request->requestor)];
    // Qt still answers it.
    return false;
}

quint32 QtPasteboard::clientOf(quint64 window) const
{
    return quint32(window) & m_clientBits;
}

void QtPasteboard::catchUp()
{
    m_connection.sync();
}

qint64 QtPasteboard::contentRequestsBy(quint64 window)
{
    // Counted as Qt takes each request in, whenever the event loop runs.
    if (m_clientBits == 0 || window == 0)
        return 0;
    return m_requestsByClient.value(clientOf(window));
}

qint64 QtPasteboard::changeCount()
{
    // Qt has already round-tripped its own ownership change; our sync makes sure its
    // notification has been counted before anyone reads the number.
    if (m_xfixesEventBase >= 0)
        m_connection.sync();
    return m_count;
}

PasteboardSnapshot QtPasteboard::capture()
{
    PasteboardSnapshot snapshot;
    const QMimeData *data = clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr)
        return snapshot;
    // Asked once: for another program's clipboard each asking goes to the X server (to the
    // owner, while it advertises nothing) and runs through every image reader Qt has.
    const QStringList formats = data->formats();
    PasteboardSnapshot::Item item;
    for (const QString &format : formats) {
        if (!isDataFormat(format))
            continue;
        const QByteArray bytes = data->data(format);
        if (!bytes.isNull())
            item.append({format, bytes});
    }
    if (!item.isEmpty())
        snapshot.items.append(item);
    return snapshot;
}

void QtPasteboard::restore(const PasteboardSnapshot &snapshot)
{
    clipboard()->clear(QClipboard::Clipboard);
    // The X11 clipboard holds one item: the first one stands for the whole snapshot.
    if (snapshot.items.isEmpty())
        return;
    auto *data = new QMimeData;
    for (const auto &[format, bytes] : snapshot.items.first())
        data->setData(format, bytes);
    clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void QtPasteboard::writeText(const QString &text, const QString &markerType, const std::optional<QString> &marker,
                             PasteboardPrivacy privacy)
{
    clipboard()->clear(QClipboard::Clipboard);
    auto *data = new QMimeData;
    data->setText(text);
    if (marker)
        data->setData(markerType, marker->toUtf8());
    if (privacy == PasteboardPrivacy::secret)
        data->setData(passwordManagerHintType(), passwordManagerHintSecret());
    clipboard()->setMimeData(data, QClipboard::Clipboard);
}

std::optional<QString> QtPasteboard::marker(const QString &markerType)
{
    const QMimeData *data = clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasFormat(markerType))
        return std::nullopt;
    return QString::fromUtf8(data->data(markerType));
}

std::optional<QString> QtPasteboard::text()
{
    const QMimeData *data = clipboard()->mimeData(QClipboard::Clipboard);
    if (data == nullptr || !data->hasText())
        return std::nullopt;
    return data->text();
}
