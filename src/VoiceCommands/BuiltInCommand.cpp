/*
 * Builds the table that ties spoken phrases to actions. Each row's last element picks the
 * alternative of the `Action` variant by its type: a list of key steps, a window, volume or system
 * action, or an `ArgumentAction` for commands that need a spoken target. Nothing is carried out
 * here; the rows only describe what to do. The small helpers above the table translate the
 * summaries and make the key steps, and they run again whenever the table is built, so no state is
 * kept between calls.
 */
#include "VoiceCommands/BuiltInCommand.h"

#include "Platform/Keys/KeyTable.h"

#include <QCoreApplication>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace
{
// Shared with the commands page's catalog, whose titles are the same English texts.
QString summaryText(const char *text)
{
    // `QT_TRANSLATE_NOOP` in the table only marks the text for extraction and yields the English
    // literal; the lookup happens here. The context must stay the same string as in those marks,
    // or no translation is found and `translate` returns the English text unchanged.
    return QCoreApplication::translate("BuiltInVoiceCommand", text);
}

// Makes one key press with a new random identifier, so the same step from two calls of `all()` has
// two different ids and can't be matched by id across them. The label is not derived from the key
// code and flags: whoever changes a key must change its label too. `delayMs` stays at 70 unless a
// row gives its own, as the Print step of `screenshot_toolbar` does with 350.
VoiceKeyStep step(quint16 keyCode, quint64 flags, const QString &label, qint64 delayMs = 70)
{
    return {QUuid::createUuid(), keyCode, flags, label, delayMs};
}

// Wraps a single press, with the default delay, in the list type the variant expects. A command of
// several presses, or with a delay of its own, spells out the `QList<VoiceKeyStep>` instead, as
// `screenshot_toolbar` does with Print and then Return.
QList<VoiceKeyStep> keys(quint16 keyCode, quint64 flags, const QString &label)
{
    return {step(keyCode, flags, label)};
}

// The flag named `command` is what the rows label as Ctrl, so these shortcuts are written with it
// throughout. The key itself goes in separately: code 13 with this flag is the row labelled
// Ctrl+W, and a bare 0 in its place means no modifier, as for Esc.
constexpr quint64 ctrl = KeyFlag::command;
// Flags are combined bit by bit, so one key code can serve two rows: 17 with `ctrl` is labelled
// Ctrl+T and opens a tab, while 17 with this value is Ctrl+Shift+T and reopens one.
constexpr quint64 ctrlShift = KeyFlag::command | KeyFlag::shift;
}

std::optional<ArgumentAction> BuiltInCommand::argumentAction() const
{
    // `get_if` gives a null pointer when the variant holds another alternative, where `std::get`
    // would throw. So the `open_app` row returns `openApp`, while `close_tab`, which holds key
    // steps, returns nothing; callers can use this on a row of whatever kind to learn whether it
    // needs a target.
    if (const auto *argument = std::get_if<ArgumentAction>(&action))
        return *argument;
    return std::nullopt;
}

// Row order carries meaning, so a new row can't simply go anywhere: the phrase "запусти" stands
// under both `open_app` and `run_shortcut`, and the tie goes to `open_app` because it comes first.
// `volume_max` likewise stands before `volume_up`, whose phrase "увеличь громкость" is the
// beginning of one of its own. The ids match those of the catalog in BuiltInVoiceCommand.cpp, so a
// row added, removed or renamed here needs the same change there. The list is returned by value,
// so a pointer to a row lasts only as long as the caller keeps that list.
QList<BuiltInCommand> BuiltInCommand::all()
{
    // The screenshot rows press the GNOME screenshot keys: Print opens the interactive tool in its
    // area mode (Return takes the shot), Shift+Print takes the whole screen. Tabs move with
    // Ctrl+Page Down / Page Up, which browsers, editors and terminals share.
    return {
        {u"open_app"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Open app")),
         {u"открой"_s, u"открой приложение"_s, u"запусти"_s, u"перейди в"_s, u"переключись на"_s, u"покажи"_s,
          u"open"_s, u"open app"_s, u"launch"_s, u"switch to"_s, u"go to"_s},
         ArgumentAction::openApp},
        {u"run_shortcut"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Run shortcut")),
         {u"запусти шорткат"_s, u"выполни шорткат"_s, u"открой шорткат"_s, u"запусти shortcut"_s, u"run shortcut"_s,
          u"launch shortcut"_s, u"start shortcut"_s, u"run automation"_s, u"запусти"_s},
         ArgumentAction::runShortcut},
        {u"web_search"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Web search")),
         {u"загугли"_s, u"погугли"_s, u"найди в интернете"_s, u"найди в гугле"_s, u"поиск в интернете"_s,
          u"search web"_s, u"web search"_s, u"google"_s, u"search for"_s},
         ArgumentAction::webSearch},
        {u"open_url"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Open website")),
         {u"открой сайт"_s, u"открой ссылку"_s, u"открой url"_s, u"перейди на сайт"_s, u"open website"_s,
          u"open url"_s, u"open link"_s, u"go to website"_s},
         ArgumentAction::openURL},
        {u"screenshot_toolbar"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Screenshot")),
         {u"сделай скриншот"_s, u"сними экран"_s, u"скриншот"_s, u"screenshot"_s, u"take screenshot"_s},
         QList<VoiceKeyStep>{step(VirtualKey::printScreen, 0, u"Print"_s, 350),
                             step(VirtualKey::returnKey, 0, u"Return"_s)}},
        {u"screenshot_full"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Full screenshot")),
         {u"сделай скриншот всего экрана"_s, u"сними весь экран"_s, u"скриншот всего экрана"_s, u"full screenshot"_s,
          u"capture screen"_s},
         keys(VirtualKey::printScreen, KeyFlag::shift, u"Shift+Print"_s)},
        {u"screenshot_selection"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Selection screenshot")),
         {u"скриншот области"_s, u"сними область"_s, u"выдели скриншот"_s, u"selection screenshot"_s,
          u"capture selection"_s},
         keys(VirtualKey::printScreen, 0, u"Print"_s)},
        {u"next_tab"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Next tab")),
         {u"следующая вкладка"_s, u"переключи вкладку"_s, u"перейди на следующую вкладку"_s, u"next tab"_s,
          u"switch tab"_s},
         keys(VirtualKey::pageDown, ctrl, u"Ctrl+Page Down"_s)},
        {u"previous_tab"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Previous tab")),
         {u"предыдущая вкладка"_s, u"перейди на предыдущую вкладку"_s, u"назад вкладка"_s, u"previous tab"_s,
          u"prev tab"_s},
         keys(VirtualKey::pageUp, ctrl, u"Ctrl+Page Up"_s)},
        {u"new_tab"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "New tab")),
         {u"новая вкладка"_s, u"открой новую вкладку"_s, u"new tab"_s, u"open new tab"_s}, keys(17, ctrl, u"Ctrl+T"_s)},
        {u"close_tab"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Close tab")),
         {u"закрой вкладку"_s, u"close tab"_s}, keys(13, ctrl, u"Ctrl+W"_s)},
        {u"reopen_tab"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Reopen tab")),
         {u"верни вкладку"_s, u"открой закрытую вкладку"_s, u"reopen tab"_s, u"restore tab"_s},
         keys(17, ctrlShift, u"Ctrl+Shift+T"_s)},
        {u"reload_page"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Reload page")),
         {u"обнови страницу"_s, u"перезагрузи страницу"_s, u"reload page"_s, u"refresh page"_s},
         keys(15, ctrl, u"Ctrl+R"_s)},
        {u"focus_address_bar"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Address bar")),
         {u"адресная строка"_s, u"перейди в адресную строку"_s, u"address bar"_s, u"focus address bar"_s},
         keys(37, ctrl, u"Ctrl+L"_s)},
        {u"window_left"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window left")),
         {u"окно налево"_s, u"поставь окно слева"_s, u"window left"_s, u"left half"_s}, WindowAction::leftHalf},
        {u"window_right"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Window right")),
         {u"окно направо"_s, u"поставь окно справа"_s, u"window right"_s, u"right half"_s}, WindowAction::rightHalf},
        {u"window_maximize"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Maximize window")),
         {u"разверни окно"_s, u"увеличь окно"_s, u"maximize window"_s}, WindowAction::maximize},
        {u"window_center"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Center window")),
         {u"окно по центру"_s, u"поставь окно по центру"_s, u"center window"_s}, WindowAction::center},
        {u"window_minimize"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Minimize window")),
         {u"сверни окно"_s, u"minimize window"_s}, WindowAction::minimize},
        {u"window_close"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Close window")),
         {u"закрой окно"_s, u"close window"_s}, WindowAction::close},
        {u"window_hide_app"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Hide app")),
         {u"спрячь приложение"_s, u"скрой приложение"_s, u"hide app"_s, u"hide application"_s}, WindowAction::hideApp},
        {u"window_full_screen"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Full screen")),
         {u"полный экран"_s, u"на весь экран"_s, u"full screen"_s, u"fullscreen"_s}, WindowAction::toggleFullScreen},
        {u"volume_max"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Volume max")),
         {u"громкость на максимум"_s, u"сделай громкость на максимум"_s, u"увеличь громкость на максимум"_s,
          u"volume max"_s, u"max volume"_s},
         VolumeAction::max},
        {u"volume_up"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Volume up")),
         {u"увеличь громкость"_s, u"сделай громче"_s, u"громче"_s, u"volume up"_s, u"turn volume up"_s},
         VolumeAction::up},
        {u"volume_down"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Volume down")),
         {u"уменьши громкость"_s, u"сделай тише"_s, u"тише"_s, u"volume down"_s, u"turn volume down"_s},
         VolumeAction::down},
        {u"mute"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Mute")),
         {u"выключи звук"_s, u"отключи звук"_s, u"mute"_s, u"mute sound"_s}, VolumeAction::mute},
        {u"lock_screen"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Lock screen")),
         {u"заблокируй экран"_s, u"заблокируй мак"_s, u"lock screen"_s, u"lock mac"_s}, SystemAction::lockScreen},
        {u"display_sleep"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Display sleep")),
         {u"выключи экран"_s, u"усыпи экран"_s, u"display sleep"_s, u"turn off display"_s}, SystemAction::displaySleep},
        {u"brightness_up"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Brightness up")),
         {u"яркость выше"_s, u"увеличь яркость"_s, u"brightness up"_s}, SystemAction::brightnessUp},
        {u"brightness_down"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Brightness down")),
         {u"яркость ниже"_s, u"уменьши яркость"_s, u"brightness down"_s}, SystemAction::brightnessDown},
        {u"escape"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Escape")),
         {u"escape"_s, u"esc"_s, u"эскейп"_s, u"нажми escape"_s, u"нажми эскейп"_s}, keys(53, 0, u"Esc"_s)},
        {u"undo"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Undo")),
         {u"отмени"_s, u"отмена"_s, u"undo"_s, u"command z"_s, u"cmd z"_s}, keys(6, ctrl, u"Ctrl+Z"_s)},
        {u"copy"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Copy")),
         {u"скопируй"_s, u"copy"_s, u"command c"_s, u"cmd c"_s}, keys(VirtualKey::c, ctrl, u"Ctrl+C"_s)},
        {u"paste"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Paste")),
         {u"вставь"_s, u"paste"_s, u"command v"_s, u"cmd v"_s}, keys(VirtualKey::v, ctrl, u"Ctrl+V"_s)},
        {u"enter"_s, summaryText(QT_TRANSLATE_NOOP("BuiltInVoiceCommand", "Send / Enter")),
         {u"отправь"_s, u"отправить"_s, u"пошли"_s, u"отошли"_s, u"send"_s, u"send it"_s, u"send message"_s,
          u"enter"_s, u"return"_s, u"нажми enter"_s, u"нажми энтер"_s},
         keys(VirtualKey::returnKey, 0, u"Return"_s)},
    };
}
