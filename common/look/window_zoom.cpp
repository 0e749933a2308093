#include "common/look/window_zoom.h"

#include "common/controls/control_place.h"
#include "common/controls/text_room.h"
#include "common/files/shared_settings.h"
#include "common/layout/twips.h"
#include "common/layout/zoom_fit.h"
#include "common/look/window_frame.h"
#include "common/look/work_area.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QEvent>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace {

bool isStep(int zoom) {
    return std::find(std::begin(Zoom::Steps), std::end(Zoom::Steps), zoom) != std::end(Zoom::Steps);
}

// The zoom the operator chose last time, or the standard one where the settings hold none (or
// something that is no step).
int rememberedZoom(const QString &key) {
    bool read = false;
    const int zoom = SharedSettings::instance().value(key).text.toInt(&read);
    return read && isStep(zoom) ? zoom : Zoom::Standard;
}

QFont scaled(QFont font, int zoom) {
    // The font itself, not a copy of it, keeps the glyphs it has loaded.
    if (zoom == Zoom::Standard)
        return font;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom / 100);
    else
        font.setPixelSize(qMax(1, font.pixelSize() * zoom / 100));
    return font;
}

void setFontIfChanged(QWidget *control, const QFont &font) {
    if (control->font() != font)
        control->setFont(font);
}

QAction *addZoomAction(QMenu *menu, const char *name, const QString &caption,
                       const QList<QKeySequence> &keys) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QString percent(int zoom) {
    return QString::number(zoom) + u'%';
}

} // namespace

WindowZoom::WindowZoom(QMainWindow *window, const ZoomedLayout &layout, QMenu *before)
    : QObject(window)
    , m_window(window)
    , m_layout(layout)
    , m_chosen(rememberedZoom(layout.settingsKey)) {
    setObjectName(QStringLiteral("zoom"));
    const QList<QWidget *> children =
        window->centralWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *control : children) {
        const std::optional<TwipsRect> place = placeOf(control);
        if (!place)
            continue;
        const Zoomed zoomed{control, *place, control->font()};
        m_controls.append(zoomed);
        // A box that shows its whole text fits its font to each new text.
        if (auto *box = qobject_cast<QLineEdit *>(control); box && keepsTextWhole(box))
            connect(box, &QLineEdit::textChanged, this, [this, zoomed] {
                setFontIfChanged(zoomed.control, fontThatFits(zoomed.control, zoomedFont(zoomed)));
            });
    }
    window->menuBar()->insertMenu(before ? before->menuAction() : nullptr, buildMenu());
    window->installEventFilter(this);
    // The first fit places every control and sizes the window, once, at the zoom it picks.
    // Where the system places the window, it stands nowhere yet.
    fit(m_layout.place ? Placement::Written : Placement::SizeOnly);
}

QMenu *WindowZoom::buildMenu() {
    auto *menu = new QMenu(QStringLiteral("表示"), m_window);
    menu->setObjectName(QStringLiteral("view"));
    m_zoomIn = addZoomAction(
        menu, "zoomIn", QStringLiteral("拡大"),
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(m_zoomIn, &QAction::triggered, this, &WindowZoom::zoomIn);
    m_zoomOut = addZoomAction(menu, "zoomOut", QStringLiteral("縮小"),
                              {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(m_zoomOut, &QAction::triggered, this, &WindowZoom::zoomOut);
    QAction *standard = addZoomAction(menu, "zoomStandard", QStringLiteral("標準の大きさ"),
                                      {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(standard, &QAction::triggered, this, [this] { choose(Zoom::Standard); });
    // The shortcuts stay alive while the menu is closed.
    m_window->addActions({m_zoomIn, m_zoomOut, standard});

    // The steps, the one in use checked; a reduced zoom in use shows below them.
    menu->addSeparator();
    m_steps = new QActionGroup(menu);
    for (int zoom : Zoom::Steps) {
        QAction *step = menu->addAction(percent(zoom));
        step->setObjectName(QStringLiteral("zoom%1").arg(zoom));
        step->setCheckable(true);
        step->setData(zoom);
        m_steps->addAction(step);
        connect(step, &QAction::triggered, this, [this, zoom] { choose(zoom); });
    }
    m_reduced = menu->addAction(QString());
    m_reduced->setObjectName(QStringLiteral("zoomReduced"));
    m_reduced->setCheckable(true);
    m_reduced->setEnabled(false);
    m_steps->addAction(m_reduced);
    return menu;
}

void WindowZoom::choose(int zoom) {
    if (!isStep(zoom))
        return;
    m_chosen = zoom;
    SharedSettings::instance().setValue(m_layout.settingsKey, QString::number(zoom));
    fit(Placement::Current);
}

void WindowZoom::zoomIn() {
    const auto larger = std::upper_bound(std::begin(Zoom::Steps), std::end(Zoom::Steps), m_inUse);
    if (larger != std::end(Zoom::Steps) && m_zoomIn->isEnabled())
        choose(*larger);
}

void WindowZoom::zoomOut() {
    const auto notSmaller =
        std::lower_bound(std::begin(Zoom::Steps), std::end(Zoom::Steps), m_inUse);
    if (notSmaller != std::begin(Zoom::Steps))
        choose(*std::prev(notSmaller));
}

void WindowZoom::showAt(int zoom) {
    m_inUse = zoom;
    // Every control takes its place before any is given a font: a button's font depends on the
    // rooms of the buttons alike.
    for (const Zoomed &zoomed : std::as_const(m_controls))
        placeControl(zoomed);
    const QHash<const QWidget *, QFont> shared = sharedCaptionFonts();
    FontFitter fitter;
    for (const Zoomed &zoomed : std::as_const(m_controls)) {
        if (zoomed.place.sizedByText())
            continue;
        const QFont font = shared.value(zoomed.control, zoomedFont(zoomed));
        setFontIfChanged(zoomed.control, fitter.fontThatFits(zoomed.control, font));
    }
    resizeWindow();
    updateMenu();
}

void WindowZoom::placeControl(const Zoomed &zoomed) {
    // A control as large as its text takes its size from the new font; the others' rooms are
    // there before their fonts are fitted to them.
    if (zoomed.place.sizedByText())
        setFontIfChanged(zoomed.control, zoomedFont(zoomed));
    placeAtZoom(zoomed.control, zoomed.place, m_inUse);
}

QHash<const QWidget *, QFont> WindowZoom::sharedCaptionFonts() const {
    struct Alike {
        const QMetaObject *kind;
        int height;
        QFont font;
        QList<const QWidget *> buttons;
    };
    QList<Alike> alike;
    for (const Zoomed &zoomed : std::as_const(m_controls)) {
        if (!qobject_cast<const QAbstractButton *>(zoomed.control))
            continue;
        const QMetaObject *kind = zoomed.control->metaObject();
        const auto same = std::find_if(alike.begin(), alike.end(), [&](const Alike &buttons) {
            return buttons.kind == kind && buttons.height == zoomed.place.height &&
                   buttons.font == zoomed.font;
        });
        if (same == alike.end())
            alike.append({kind, zoomed.place.height, zoomed.font, {zoomed.control}});
        else
            same->buttons.append(zoomed.control);
    }
    QHash<const QWidget *, QFont> fonts;
    for (const Alike &buttons : std::as_const(alike)) {
        const QFont font = sharedCaptionFont(buttons.buttons, scaled(buttons.font, m_inUse));
        for (const QWidget *button : buttons.buttons)
            fonts.insert(button, font);
    }
    return fonts;
}

void WindowZoom::resizeWindow() {
    const QSize client = clientAt(m_inUse);
    m_window->resize(client.width(), client.height() + menuHeight());
}

bool WindowZoom::eventFilter(QObject *watched, QEvent *event) {
    // The frame is known once the window is about to show; from then on the window follows
    // its screen.
    if (watched == m_window && event->type() == QEvent::Show && !m_shown) {
        m_shown = true;
        connect(m_window->windowHandle(), &QWindow::screenChanged, this, [this](QScreen *screen) {
            followScreen(screen);
            fit(Placement::Current);
        });
        followScreen(m_window->windowHandle()->screen());
        fit(Placement::Written);
    }
    return QObject::eventFilter(watched, event);
}

void WindowZoom::followScreen(QScreen *screen) {
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (screen)
        connect(screen, &QScreen::availableGeometryChanged, this,
                [this] { fit(Placement::Current); });
}

void WindowZoom::fit(Placement placement) {
    QScreen *screen = m_window->screen();
    const QRect area = workArea(screen);
    const QMargins around = chrome();
    const int zoom = zoomThatFits(m_chosen, m_layout.smallest, area.size(), [&](int candidate) {
        return clientAt(candidate).grownBy(around);
    });
    if (zoom != m_inUse)
        showAt(zoom);
    else
        updateMenu();
    cutToArea(area.size());
    if (placement == Placement::SizeOnly || m_window->isMaximized() || m_window->isFullScreen())
        return;

    if (placement == Placement::Written && m_layout.place) {
        const QPoint place(twipsToPixels(m_layout.place->x(), zoom),
                           twipsToPixels(m_layout.place->y(), zoom));
        m_window->setGeometry(QRect(screen->geometry().topLeft() + place - QPoint(0, menuHeight()),
                                    m_window->size()));
    }
    // A window that the system placed and that fits stays where the system put it.
    moveInsideWorkArea(m_window);
}

// A window that even its smallest zoom leaves larger than the area keeps no more of its client
// area than the area holds, as long as that holds all its controls: Rosterpad's layout has room
// to spare below and beside them.
void WindowZoom::cutToArea(const QSize &area) {
    const QMargins frame = frameMargins();
    const QSize window = m_window->size();
    if (fitsInto(window.grownBy(frame), area))
        return;
    const QSize controls = controlsAt(m_inUse) + QSize(0, menuHeight());
    m_window->resize(window.boundedTo(area.shrunkBy(frame)).expandedTo(controls.boundedTo(window)));
}

// The steps the screen cannot hold are not offered; 100 % always is, the screen making it
// smaller where it must.
void WindowZoom::updateMenu() {
    const QSize area = workArea(m_window->screen()).size();
    const QMargins around = chrome();
    const auto fits = [&](int zoom) { return fitsInto(clientAt(zoom).grownBy(around), area); };
    const auto larger = std::upper_bound(std::begin(Zoom::Steps), std::end(Zoom::Steps), m_inUse);
    m_zoomIn->setEnabled(larger != std::end(Zoom::Steps) && fits(*larger));
    m_zoomOut->setEnabled(m_inUse > *std::begin(Zoom::Steps));
    const QList<QAction *> steps = m_steps->actions();
    for (QAction *step : steps) {
        if (step == m_reduced)
            continue;
        const int zoom = step->data().toInt();
        step->setEnabled(zoom <= Zoom::Standard || fits(zoom));
        step->setChecked(zoom == m_inUse);
    }
    const bool reduced = !isStep(m_inUse);
    m_reduced->setVisible(reduced);
    m_reduced->setChecked(reduced);
    m_reduced->setText(QStringLiteral("%1（画面に合わせて縮小）").arg(percent(m_inUse)));
}

QFont WindowZoom::zoomedFont(const Zoomed &zoomed) const {
    return scaled(zoomed.font, m_inUse);
}

QSize WindowZoom::clientAt(int zoom) const {
    return QSize(twipsToPixels(m_layout.client.width(), zoom),
                 twipsToPixels(m_layout.client.height(), zoom));
}

QSize WindowZoom::controlsAt(int zoom) const {
    int left = m_layout.client.width();
    int top = m_layout.client.height();
    int right = 0;
    int bottom = 0;
    for (const Zoomed &zoomed : std::as_const(m_controls)) {
        const TwipsRect &place = zoomed.place;
        left = std::min(left, place.left);
        top = std::min(top, place.top);
        right = std::max(right, place.left + place.width);
        bottom = std::max(bottom, place.top + place.height);
    }
    return QSize(twipsToPixels(right + left, zoom), twipsToPixels(bottom + top, zoom));
}

int WindowZoom::menuHeight() const {
    return m_window->menuBar()->sizeHint().height();
}

QMargins WindowZoom::frameMargins() const {
    return drawnFrame(m_window->windowHandle());
}

QMargins WindowZoom::chrome() const {
    return frameMargins() + QMargins(0, menuHeight(), 0, 0);
}
