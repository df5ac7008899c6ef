#pragma once

/// @file
/// @brief The task bar as a Qt widget, for any Qt Widgets program.

#include <QIcon>
#include <QString>
#include <QWidget>

#include <memory>

class QMdiArea;

/// @brief The task bar's Qt face.
namespace rizeriveva::qt {

/**
 * @brief A bar of push buttons, one for every window registered with it.
 *
 * Place it like any other widget: in a layout, a status bar, a dock or a tool bar. The
 * buttons stand in one row from the bar's left edge, in the order their windows were
 * registered, all equally wide; they shrink together when the bar is too narrow for them. The
 * active window's button is pressed, a click on a button brings its window back (shown, neither
 * minimized nor maximized, in front and active; a subwindow with the window that holds its
 * area, out of its minimized state), and a window that is closed or destroyed loses its button.
 * A subwindow of an MDI area whose active subwindow is maximized comes back maximized instead,
 * as the area's own switching brings it.
 *
 * The pressed button is the button of the window that is active now: a subwindow in its area's
 * sense (the area's active subwindow, also when the window that holds the area becomes active
 * again), a top-level window in the application's. The bar follows every activation, close and
 * removal, whoever causes it: the program, the area or the user. A subwindow that an area
 * activated while another window had the focus gives the press back to the window active now
 * once the area lets it go (its window minimized). A window without a button
 * that becomes active (a dialog of the program's, a window of another program) changes
 * nothing: the button pressed before stays pressed while its window has it. When the window of
 * the pressed button loses its button, no button is pressed until a window with one becomes
 * active.
 *
 * A close loses the button where it hides the window, or destroys it: a window whose owner
 * cancels the close keeps its button, and so does a hidden window that a close leaves as it
 * was.
 *
 * A button shows its window's title as the window shows it, letter for letter (an `&` is an
 * `&`, never the mark of a key), with Qt's `[*]` placeholder resolved by
 * QWidget::isWindowModified(), and the window's icon; both follow the window's later changes.
 * A window without an icon shows the picture that the style puts in its place on a title bar,
 * as a QMdiSubWindow's frame does. A caption or an icon given to addWindow() stays instead.
 *
 * The bar asks nothing of the program before use and changes nothing of it: not
 * QGuiApplication::quitOnLastWindowClosed(), nor its palette, font or keys. The buttons never
 * take the keyboard focus; the first nine have the keys Alt+1 to Alt+9, in their order on the
 * bar, which assistive tools announce as the buttons' key bindings (see #shortcutsEnabled). The
 * keys work in the window that holds the bar and in every window the bar serves: a registered
 * top-level window, the window that holds a registered subwindow's area, and their children. In
 * a served window other than the bar's own, Alt+0 brings back the window that holds the bar
 * (out of its minimized state, in front and active; a hidden one stays hidden). A title takes no
 * key: Alt with a letter stays the program's.
 *
 * The bar holds at most 256 buttons. From the 255th window on, each new one is told of with a
 * warning on Qt's message handler (qWarning()), once; a window beyond the 256th gets no button
 * and is told of by windowRefused() as well. The bar never opens a message box. A button freed
 * later goes to the next window registered, never to one refused before.
 *
 * No error of the bar's, nor one that a slot of the program's connected to its signals lets
 * escape where Qt calls the bar (its watch of the windows and areas, its click, its resizing),
 * unwinds Qt's frames: it goes to Qt's warnings. A slot of the program's, or its message
 * handler hearing the bar's warnings, may end any window, an area or the bar itself: the bar
 * goes on with what is still alive.
 *
 * @code
 * auto* area = new QMdiArea;
 * auto* bar = new rizeriveva::qt::TaskBar;
 * bar->attachMdiArea(area);
 * @endcode
 */
class TaskBar : public QWidget {
    Q_OBJECT
    /// @brief The width of every button, in pixels, while the bar is wide enough for all of
    /// them at that width (default 200), from #MinimumButtonWidth to #MaximumButtonWidth: a
    /// value outside that range is taken as the nearest end of it.
    Q_PROPERTY(int buttonWidth READ buttonWidth WRITE setButtonWidth NOTIFY buttonWidthChanged)
    /// @brief Whether the buttons show their frame only while the mouse is over them (default
    /// true).
    Q_PROPERTY(bool flatButtons READ flatButtons WRITE setFlatButtons NOTIFY flatButtonsChanged)
    /// @brief Whether a button shows its hot picture while the mouse is over it (default true).
    Q_PROPERTY(bool hotGlyphs READ hotGlyphs WRITE setHotGlyphs NOTIFY hotGlyphsChanged)
    /**
     * @brief Whether the first nine buttons have the keys Alt+1 to Alt+9, and the windows the
     * bar serves the key Alt+0 back to the bar's window (default true).
     *
     * On by default, because the buttons never take the focus: without their keys a user of
     * the keyboard alone cannot reach them. The keys work in the window that holds the bar and
     * in every window it serves; a key never reaches the window's widgets, so no digit is typed
     * into a text field. Alt+0 leads back because the digits stay one scheme, and Qt programs
     * and window managers rarely take Alt+0 (Alt with the key above Tab switches an application's
     * windows on some desktops); the window that holds the bar leaves Alt+0 to the program. A
     * program that gives Alt+0 to Alt+9 a meaning of its own turns them off; two shortcuts on one
     * key in one window would make Qt run neither.
     */
    Q_PROPERTY(bool shortcutsEnabled READ shortcutsEnabled WRITE setShortcutsEnabled NOTIFY
                   shortcutsEnabledChanged)
    /**
     * @brief Whether the buttons keep the class library's classic look (default false).
     *
     * Off, the host's style draws the buttons as it draws a row of auto-raising (see
     * #flatButtons) checkable QToolButton: the pressed window's button is checked, and the
     * style's own rules show the mouse over a button. The captions are in the bar's font() and
     * its palette, as every widget inherits them from the host; the bar is as high as such a
     * row of tool buttons in that style and font, and follows changes of either. The pictures
     * are drawn from the window's QIcon for the screen's device pixel ratio. Around and beside
     * the buttons the bar shows the host's background, with no frame of its own. Each button's
     * widget is named `taskButton`, for the host's style sheets.
     *
     * On, the buttons look as the class library draws its speed buttons, whatever the style, in
     * the class library's font, with 16-pixel pictures, on the class library's raised panel 25
     * pixels high.
     */
    Q_PROPERTY(bool classicLook READ classicLook WRITE setClassicLook NOTIFY classicLookChanged)
    /**
     * @brief Whether a button whose caption is cut short shows the window's whole title as its
     * tooltip, and gives it to assistive tools as its description (default false).
     *
     * Off by default, as Qt's own tab bars have it: a QTabBar shows a tab's tooltip only where
     * the program set one. The tooltip follows the window's title as it changes; a button whose
     * caption fits shows none. Off, the bar's own toolTip() shows over the buttons as before.
     */
    Q_PROPERTY(bool captionHints READ captionHints WRITE setCaptionHints NOTIFY captionHintsChanged)
    /// @brief The number of buttons (see count()).
    Q_PROPERTY(int count READ count NOTIFY countChanged DESIGNABLE false)
    /// @brief The registered window that was active last (see activeWindow()).
    Q_PROPERTY(QWidget* activeWindow READ activeWindow NOTIFY activeWindowChanged DESIGNABLE false)

public:
    /// @brief The narrowest #buttonWidth: a narrower value is taken as this one.
    static constexpr int MinimumButtonWidth = 1;
    /// @brief The widest #buttonWidth: a wider value is taken as this one. Wide enough for any
    /// screen, and narrow enough that the widths of all 256 buttons add up without overflow.
    static constexpr int MaximumButtonWidth = 10000;

    /// @brief Creates an empty bar.
    explicit TaskBar(QWidget* parent = nullptr);
    /// @brief Removes every button, telling no one; the windows stay as they are.
    ~TaskBar() override;

    /**
     * @brief Gives every subwindow of @p area a button, those there now and those added later.
     *
     * The buttons follow QMdiArea::subWindowList(), in the order the subwindows were added: a
     * subwindow has its button as soon as QMdiArea::addSubWindow() returns, as count() tells
     * at once. A subwindow that is closed or destroyed loses its button, and so does one taken
     * out with QMdiArea::removeSubWindow() and every subwindow of an area that is destroyed; a
     * subwindow closed without being destroyed gets a button again, the last one, when it is
     * shown again. The area's active subwindow is the pressed one; when the area loses the
     * focus with the rest of its window, the pressed button stays. The bar serves several areas
     * at once. A null area is ignored, and so is an area attached before.
     */
    void attachMdiArea(QMdiArea* area);
    /// @brief Stops serving @p area: every subwindow of it that has a button loses it, and
    /// subwindows added later get none. An area not attached is ignored.
    void detachMdiArea(QMdiArea* area);

    /**
     * @brief Gives @p window a button.
     *
     * @p window is a top-level window or a QMdiSubWindow; the bar only refers to it. A window
     * that already has a button keeps that one: unlike the bar of the class library, which
     * gives a window one more button on every call, this bar gives a window one button. A
     * null pointer, or a widget that is neither a window nor a subwindow, is ignored with a
     * warning. A subwindow of an attached area that was refused, or whose button was removed
     * with removeWindow(), gets a button by this call only.
     *
     * @param window The window.
     * @param icon The button's picture: its QIcon::Normal pixmap is the regular one and its
     *        QIcon::Active pixmap the one shown under the mouse. An empty icon means the
     *        window's own QWidget::windowIcon(), followed as it changes.
     * @param caption The button's caption, shown letter for letter. An empty one means the
     *        window's title, followed as it changes.
     */
    void addWindow(QWidget* window, const QIcon& icon = {}, const QString& caption = {});

    /// @brief Takes away the button of @p window; the other buttons keep their places until
    /// the bar arranges them again. A subwindow of an attached area stays without a button
    /// until addWindow() gives it one. A window without a button is ignored.
    void removeWindow(QWidget* window);

    /// @brief The number of buttons.
    int count() const;
    /// @brief The window of the button at @p index, counted from 0 at the left; nullptr
    /// outside the range.
    QWidget* windowAt(int index) const;
    /// @brief The index of @p window's button, counted from 0 at the left; -1 for a window
    /// without one.
    int indexOf(QWidget* window) const;
    /// @brief The registered window that became active last, whose button is pressed unless a
    /// click is waiting for its window's activation. Once it has lost its button, the window
    /// active then if that has one, otherwise nullptr; nullptr before any became active.
    QWidget* activeWindow() const;

    /// @name Properties
    /// @{

    /// @brief The properties' accessors: each reads or writes the property of its name.
    int buttonWidth() const;
    bool flatButtons() const;
    bool hotGlyphs() const;
    bool shortcutsEnabled() const;
    bool classicLook() const;
    bool captionHints() const;
    /// @}

    /// @brief The bar's height (see #classicLook), as wide as its buttons at #buttonWidth; the
    /// bar expands horizontally and keeps its height.
    QSize sizeHint() const override;
    /// @brief The bar's height, and no width.
    QSize minimumSizeHint() const override;

public Q_SLOTS:
    // Each setter is a slot, so that a signal (a check box's, a spin box's) drives it, and tells
    // of a change by its property's signal.

    /// @brief Sets #buttonWidth, taken within its range.
    void setButtonWidth(int width);
    /// @brief Sets #flatButtons.
    void setFlatButtons(bool flat);
    /// @brief Sets #hotGlyphs.
    void setHotGlyphs(bool hot);
    /// @brief Sets #shortcutsEnabled.
    void setShortcutsEnabled(bool enabled);
    /// @brief Sets #classicLook.
    void setClassicLook(bool classic);
    /// @brief Sets #captionHints.
    void setCaptionHints(bool on);

Q_SIGNALS:
    /// @brief @p window got a button.
    void windowAdded(QWidget* window);
    /// @brief @p window lost its button; emitted only for a window that windowAdded() told of,
    /// once. When the window was destroyed, the pointer only tells which window it was.
    void windowRemoved(QWidget* window);
    /// @brief @p window got no button: the bar holds 256 already.
    void windowRefused(QWidget* window);
    /// @brief A click on its button brought @p window back.
    void windowRestored(QWidget* window);
    /// @brief A registered window became active, or the active one lost its button (@p window
    /// is then the window active now if it has a button, otherwise nullptr).
    void activeWindowChanged(QWidget* window);
    /// @brief The number of buttons changed.
    void countChanged(int count);
    /// @brief #buttonWidth changed to @p width.
    void buttonWidthChanged(int width);
    /// @brief #flatButtons changed to @p flat.
    void flatButtonsChanged(bool flat);
    /// @brief #hotGlyphs changed to @p hot.
    void hotGlyphsChanged(bool hot);
    /// @brief #shortcutsEnabled changed to @p enabled.
    void shortcutsEnabledChanged(bool enabled);
    /// @brief #classicLook changed to @p classic.
    void classicLookChanged(bool classic);
    /// @brief #captionHints changed to @p on.
    void captionHintsChanged(bool on);

protected:
    /// @brief Arranges the buttons for the new width.
    void resizeEvent(QResizeEvent* event) override;
    /// @brief Follows the host's changes of the bar's font, palette and style.
    void changeEvent(QEvent* event) override;

private:
    int barHeight() const;

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace rizeriveva::qt
