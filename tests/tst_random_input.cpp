// A pupil hammering the textbook: from fixed seeds, random input as the window
// system hands it over (clicks on visible controls, Cyrillic keys, pastes,
// list picks, close boxes, Esc, Tab, the wheel) over every screen the
// catalogue builds, with the rules checked after each event:
//   - at most one live window per screen name, and it is the registry's;
//   - the program ends exactly when no screen is visible;
//   - what a handler shows is visible after the event and what it hides is
//     hidden, even where a close box came in the same turn;
//   - a verdict label or reward saying appears only after input on its own
//     screen (a screen created meanwhile shows only its worked examples');
//   - a verdict label or reward saying stays as it was unless the input
//     reached its own item (the item's control was clicked, picked or
//     changed), and a reward saying once shown stays while its screen lives;
//   - at most one label of a verdict pair or stack is shown.
// The typing now and then gives a whole answer of the page's own typed
// items, so that right answers are part of the stream.
//
// Usage: tst_random_input [--seed N] [--count N]
// Without a seed it runs the fixed seeds, each for the given count of events.
#include "support.h"
#include "window_system.h"

#include "controls.h"
#include "items.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cstdio>
#include <deque>
#include <map>
#include <random>
#include <set>

using namespace windowing;

namespace {

const QString letters = QStringLiteral("абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ' -,.");

// The registry, noting the shows and hides the handlers ask for.
class Recording : public ScreenRegistry {
public:
    using ScreenRegistry::ScreenRegistry;
    void perform(const page::Actions& actions) override
    {
        for (const page::Action& action : actions)
            last[QString::fromStdString(action.screen)] = action.op;
        ScreenRegistry::perform(actions);
    }
    std::map<QString, page::Action::Op> last;
};

class Run {
public:
    Run(unsigned seed, int count)
        : m_seed(seed)
        , m_count(count)
        , m_random(seed)
    {
        const Catalogue catalogue = textbookCatalogue();
        for (const QString& name : catalogue.names()) {
            if (catalogue.definition(name))
                m_built.append(name);
        }
    }

    // Whether every rule held after every event.
    bool go()
    {
        start();
        for (m_step = 1; m_step <= m_count; ++m_step) {
            if (!m_registry->anyVisible())
                start();
            // Now and then the pupil arrives at the next built screen, so that
            // every one of them gets its share of input; what was on view
            // stays as it was.
            if (m_step % 100 == 1) {
                const Before before = look();
                m_touched.clear();
                m_registry->last.clear();
                jump();
                if (!check(before, nullptr))
                    return false;
            }
            const Before before = look();
            m_touched.clear();
            m_registry->last.clear();
            // While a list is open it takes the keys and clicks, whichever
            // screen they were meant for: they are input on the list's screen.
            QWidget* popupScreen = screenOfOpenList();
            QWidget* target = act();
            if (!popupScreen)
                popupScreen = screenOfOpenList();
            turn();
            if (!check(before, target, popupScreen))
                return false;
            if (!m_registry->anyVisible())
                ++m_ends;
        }
        std::printf("seed %u: %d events, %d ends, %d entries picked from lists, %d answers typed, %d reward sayings "
                    "shown, %zu of %lld screens used\n",
                    m_seed, m_count, m_ends, m_picks, m_answers, m_rewards, m_used.size(),
                    static_cast<long long>(m_built.size()));
        return true;
    }

private:
    struct Before {
        std::set<const QWidget*> screens;
        std::set<const QWidget*> shownVerdicts;
    };

    // The items of a screen that judge a verdict label or reward saying.
    struct Judged {
        std::vector<QPointer<ExerciseItem>> items;
    };

    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return below(100) < percent; }

    void start()
    {
        m_registry.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_registry = std::make_unique<Recording>(textbookCatalogue());
        m_ended = 0;
        QObject::connect(m_registry.get(), &ScreenRegistry::noScreenVisible, [this] { ++m_ended; });
        m_registry->show(QStringLiteral("dovidnuk"));
        note(QStringLiteral("start on dovidnuk"));
    }

    void jump()
    {
        const QString name = m_built[(m_seed * 7 + m_step / 100) % m_built.size()];
        m_registry->show(name);
        note(QStringLiteral("arrive at %1").arg(name));
        turn();
    }

    static QList<Screen*> screens()
    {
        QList<Screen*> all;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* screen = qobject_cast<Screen*>(widget))
                all.append(screen);
        }
        return all;
    }

    static bool isVerdict(const QWidget* widget)
    {
        return qobject_cast<const VerdictLabel*>(widget) || qobject_cast<const RewardSaying*>(widget);
    }

    // The verdict labels and reward sayings of a screen, found once, with
    // the items that judge them; from then on every item notes the input
    // it judges.
    const QList<QWidget*>& verdictsOf(Screen* screen)
    {
        static const char* seen = "randomInputSeen";
        if (!screen->property(seen).toBool()) {
            QList<QWidget*>& list = m_verdicts[screen];
            list.clear();
            for (QWidget* widget : screen->findChildren<QWidget*>()) {
                if (isVerdict(widget))
                    list.append(widget);
            }
            m_keys[screen].clear();
            for (ExerciseItem* item : screen->findChildren<ExerciseItem*>()) {
                for (QLabel* label : item->labels())
                    m_judged[label].items.push_back(item);
                for (QWidget* control : item->controls())
                    noteInput(item, control);
                if (!item->key().isEmpty())
                    for (QWidget* control : item->controls())
                        m_keys[screen].append({control, item->key()});
            }
            screen->setProperty(seen, true);
        }
        return m_verdicts[screen];
    }

    // Notes the item as reached whenever its control takes the input it judges.
    void noteInput(ExerciseItem* item, QWidget* control)
    {
        const QPointer<ExerciseItem> noted(item);
        auto reached = [this, noted] { m_touched.insert(noted.data()); };
        if (auto* list = qobject_cast<ChoiceBox*>(control))
            QObject::connect(list, &ChoiceBox::picked, item, reached);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            QObject::connect(box, &QLineEdit::textChanged, item, reached);
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            QObject::connect(button, &QAbstractButton::clicked, item, reached);
        else if (auto* word = qobject_cast<ClickableLabel*>(control))
            QObject::connect(word, &ClickableLabel::clicked, item, reached);
    }

    // Whether the input of this event reached an item that judges the label.
    bool reachedItemOf(const QWidget* label) const
    {
        const auto found = m_judged.find(label);
        if (found == m_judged.end())
            return false;
        for (const QPointer<ExerciseItem>& item : found->second.items) {
            if (item && m_touched.count(item.data()))
                return true;
        }
        return false;
    }

    Before look()
    {
        Before before;
        for (Screen* screen : screens()) {
            before.screens.insert(screen);
            for (QWidget* widget : verdictsOf(screen)) {
                if (!widget->isHidden())
                    before.shownVerdicts.insert(widget);
            }
        }
        return before;
    }

    void note(const QString& event)
    {
        m_log.push_back(QStringLiteral("%1: %2").arg(m_step).arg(event));
        if (m_log.size() > 25)
            m_log.pop_front();
    }

    bool fail(const QString& rule)
    {
        std::fprintf(stderr, "seed %u, event %d: %s\nlast events:\n", m_seed, m_step, qPrintable(rule));
        for (const QString& line : m_log)
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        return false;
    }

    template <typename T>
    T* anyOf(const QList<T*>& list)
    {
        return list.isEmpty() ? nullptr : list[below(list.size())];
    }

    // The controls of a screen the pupil can see and reach with the mouse.
    static QList<QWidget*> visibleControls(Screen* screen)
    {
        QList<QWidget*> found;
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!widget->isVisible() || widget->width() <= 0 || widget->height() <= 0)
                continue;
            if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<ClickableLabel*>(widget)
                || qobject_cast<QLineEdit*>(widget) || qobject_cast<QComboBox*>(widget)
                || qobject_cast<QScrollBar*>(widget))
                found.append(widget);
        }
        return found;
    }

    // Whether a click at that point of the control reaches it: inside its
    // window, on no other control in front of it.
    static bool reachable(QWidget* control, QPoint at)
    {
        QWidget* window = control->window();
        const QPoint point = control->mapTo(window, at);
        if (!window->rect().contains(point))
            return false;
        QWidget* hit = window->childAt(point);
        return hit == control || control->isAncestorOf(hit);
    }

    // A control of the screen in reach of the mouse, if any.
    template <typename T>
    T* reachableOf(const QList<T*>& controls, QPoint (*at)(QWidget*))
    {
        for (int attempt = 0; attempt < 12 && !controls.isEmpty(); ++attempt) {
            T* control = anyOf(controls);
            if (reachable(control, at(control)))
                return control;
        }
        return nullptr;
    }

    static QPoint centre(QWidget* widget) { return widget->rect().center(); }
    static QPoint arrow(QWidget* widget) { return {widget->width() - 6, widget->height() / 2}; }

    QPoint somewhereIn(QWidget* widget)
    {
        return {below(widget->width()), below(widget->height())};
    }

    QString text(int length)
    {
        QString result;
        for (int i = 0; i < length; ++i)
            result += letters[below(letters.size())];
        return result;
    }

    // One event on a visible screen; returns the screen it was meant for.
    QWidget* act()
    {
        QList<Screen*> visible;
        for (Screen* screen : screens()) {
            if (screen->isVisible())
                visible.append(screen);
        }
        Screen* screen = anyOf(visible);
        if (!screen)
            return nullptr;
        m_used.insert(screen->objectName());
        const QString where = screen->objectName();
        const int kind = below(100);
        if (kind < 40) {
            QWidget* control = reachableOf(visibleControls(screen), centre);
            if (!control)
                control = screen;
            const QPoint at = chance(70) ? control->rect().center() : somewhereIn(control);
            note(QStringLiteral("click %1 %2 at %3,%4").arg(where, control->objectName()).arg(at.x()).arg(at.y()));
            queueClick(control, at);
        } else if (kind < 62) {
            const auto keys = m_keys.find(screen);
            if (keys != m_keys.end() && !keys->second.isEmpty() && chance(25)) {
                typeAnAnswer(screen, keys->second);
                return screen;
            }
            const int length = chance(80) ? 1 : 1 + below(6);
            for (const QChar ch : text(length)) {
                note(QStringLiteral("key %1 %2").arg(where, ch));
                queueKey(screen, ch.toUpper().unicode(), ch);
            }
        } else if (kind < 68) {
            static const int keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Space,
                                       Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,
                                       Qt::Key_Home,      Qt::Key_End,    Qt::Key_PageDown, Qt::Key_PageUp};
            const int k = keys[below(int(std::size(keys)))];
            note(QStringLiteral("key %1 %2").arg(where).arg(k, 0, 16));
            queueKey(screen, k, k == Qt::Key_Space ? QStringLiteral(" ") : QString());
        } else if (kind < 72) {
            const int length = chance(90) ? 1 + below(40) : below(3000);
            QGuiApplication::clipboard()->setText(text(length));
            note(QStringLiteral("paste %1 characters on %2").arg(length).arg(where));
            queueKey(screen, Qt::Key_V, {}, Qt::ControlModifier);
        } else if (kind < 80) {
            pickFromList(screen);
        } else if (kind < 82) {
            note(QStringLiteral("close box of %1").arg(where));
            queueCloseBox(screen);
            // A quick pupil: a click in the same turn, on another screen or
            // on the one just closed.
            Screen* other = anyOf(visible);
            if (chance(50)) {
                if (QWidget* control = reachableOf(visibleControls(other), centre)) {
                    note(QStringLiteral("and click %1 %2").arg(other->objectName(), control->objectName()));
                    queueClick(control);
                    return other == screen ? nullptr : other;
                }
            }
        } else if (kind < 88) {
            note(QStringLiteral("Esc on %1").arg(where));
            queueKey(screen, Qt::Key_Escape);
        } else if (kind < 94) {
            const bool back = chance(30);
            note(QStringLiteral("%1 on %2").arg(back ? "Shift+Tab" : "Tab", where));
            queueKey(screen, back ? Qt::Key_Backtab : Qt::Key_Tab, {}, back ? Qt::ShiftModifier : Qt::NoModifier);
        } else {
            QList<QWidget*> bars;
            for (QScrollBar* bar : screen->findChildren<QScrollBar*>()) {
                if (bar->isVisible())
                    bars.append(bar);
            }
            QWidget* over = chance(70) && !bars.isEmpty() ? anyOf(bars) : screen;
            const int notches = chance(50) ? -1 - below(3) : 1 + below(3);
            note(QStringLiteral("wheel %1 over %2 %3").arg(notches).arg(where, over->objectName()));
            queueWheel(over, notches);
        }
        return screen;
    }

    // A whole answer of one of the page's typed items, as often as not the
    // one of the box with the keyboard, typed over all that the box holds
    // or after it.
    void typeAnAnswer(Screen* screen, const QList<std::pair<QPointer<QWidget>, QString>>& keys)
    {
        QString answer = keys[below(keys.size())].second;
        for (const auto& [box, key] : keys) {
            if (box && box == screen->focusWidget() && chance(50))
                answer = key;
        }
        const bool over = chance(70);
        ++m_answers;
        note(QStringLiteral("answer %1 on %2%3").arg(answer, screen->objectName(), over ? " over all" : ""));
        if (over)
            queueKey(screen, Qt::Key_A, {}, Qt::ControlModifier);
        for (const QChar ch : answer)
            queueKey(screen, ch.toUpper().unicode(), ch);
    }

    // Opens a list of the screen with a click on its arrow and, as often as
    // not, picks an entry of the open list with another click.
    void pickFromList(Screen* screen)
    {
        QList<QComboBox*> lists;
        for (QComboBox* list : screen->findChildren<QComboBox*>()) {
            if (list->isVisible())
                lists.append(list);
        }
        QComboBox* list = reachableOf(lists, arrow);
        if (!list) {
            note(QStringLiteral("no list on %1").arg(screen->objectName()));
            return;
        }
        note(QStringLiteral("open list %1 of %2").arg(list->objectName(), screen->objectName()));
        queueClick(list, arrow(list));
        turn();
        QAbstractItemView* view = list->view();
        if (!view->isVisible() || chance(15))
            return;
        const int row = below(list->count());
        QRect place = view->visualRect(view->model()->index(row, 0));
        if (!place.isValid() || !view->viewport()->rect().intersects(place))
            place = view->visualRect(view->model()->index(0, 0));
        note(QStringLiteral("pick entry %1").arg(row));
        queueClick(view->viewport(), place.center());
        ++m_picks;
    }

    static QWidget* screenOfOpenList()
    {
        QWidget* popup = QApplication::activePopupWidget();
        return popup && popup->parentWidget() ? popup->parentWidget()->window() : nullptr;
    }

    bool check(const Before& before, QWidget* target, QWidget* popupScreen = nullptr)
    {
        // At most one live window per name, and it is the registry's.
        std::map<QString, int> windows;
        bool anyShown = false;
        for (Screen* screen : screens()) {
            if (++windows[screen->objectName()] > 1)
                return fail(QStringLiteral("two windows of %1").arg(screen->objectName()));
            if (m_registry->live(screen->objectName()) != screen)
                return fail(QStringLiteral("a window of %1 that the registry does not hold").arg(screen->objectName()));
            anyShown = anyShown || screen->isVisible();
        }
        // What the handlers asked for holds.
        for (const auto& [name, op] : m_registry->last) {
            if (!m_registry->catalogue().definition(name))
                continue;
            const auto state = m_registry->state(name);
            if (op == page::Action::Op::Show && state != ScreenRegistry::State::Visible)
                return fail(QStringLiteral("%1 was shown and is not visible").arg(name));
            if (op == page::Action::Op::Hide && state != ScreenRegistry::State::Hidden)
                return fail(QStringLiteral("%1 was hidden and is not there hidden").arg(name));
        }
        if (anyShown != m_registry->anyVisible())
            return fail(QStringLiteral("the registry and the windows disagree on what is visible"));
        // The program ends exactly when no screen is visible.
        if (m_ended > 1)
            return fail(QStringLiteral("the end came twice"));
        if ((m_ended == 1) != !anyShown)
            return fail(anyShown ? QStringLiteral("ended with a screen visible")
                                 : QStringLiteral("no screen visible, and the program goes on"));
        // A verdict appears only on the screen that had the input, or as the
        // start state of a screen created meanwhile; one that was there
        // changes only with input on its own item, and a reward saying stays.
        for (Screen* screen : screens()) {
            const bool created = !before.screens.count(screen);
            for (VerdictStack* spot : screen->findChildren<VerdictStack*>()) {
                QStringList shown;
                for (VerdictLabel* label : spot->findChildren<VerdictLabel*>()) {
                    if (!label->isHidden())
                        shown << label->objectName();
                }
                if (shown.size() > 1)
                    return fail(QStringLiteral("%1 shown together on one spot of %2")
                                    .arg(shown.join(QStringLiteral(" and ")), screen->objectName()));
            }
            for (QWidget* widget : verdictsOf(screen)) {
                const bool was = before.shownVerdicts.count(widget);
                if (!created && was && widget->isHidden()) {
                    if (qobject_cast<RewardSaying*>(widget))
                        return fail(QStringLiteral("the reward saying %1 of %2 went")
                                        .arg(widget->objectName(), screen->objectName()));
                    if (!reachedItemOf(widget))
                        return fail(QStringLiteral("%1 of %2 went with no input on its item")
                                        .arg(widget->objectName(), screen->objectName()));
                }
                if (widget->isHidden() || was)
                    continue;
                if (qobject_cast<RewardSaying*>(widget))
                    ++m_rewards;
                if (!created && !reachedItemOf(widget))
                    return fail(QStringLiteral("%1 of %2 appeared with no input on its item")
                                    .arg(widget->objectName(), screen->objectName()));
                if (created) {
                    if (!qobject_cast<WorkedExample*>(widget->parentWidget()))
                        return fail(QStringLiteral("new screen %1 starts with %2 shown")
                                        .arg(screen->objectName(), widget->objectName()));
                } else if (screen != target && screen != popupScreen) {
                    return fail(QStringLiteral("%1 of %2 appeared after input on %3")
                                    .arg(widget->objectName(), screen->objectName(),
                                         target ? target->objectName() : QStringLiteral("nothing")));
                }
            }
        }
        return true;
    }

    unsigned m_seed;
    int m_count;
    std::mt19937 m_random;
    QStringList m_built;
    std::unique_ptr<Recording> m_registry;
    int m_ended = 0;
    int m_step = 0;
    int m_ends = 0;
    int m_picks = 0;
    int m_answers = 0;
    int m_rewards = 0;
    std::set<QString> m_used;
    std::map<const Screen*, QList<QWidget*>> m_verdicts;
    std::map<const QWidget*, Judged> m_judged;
    std::map<const Screen*, QList<std::pair<QPointer<QWidget>, QString>>> m_keys;
    std::set<const ExerciseItem*> m_touched;
    std::deque<QString> m_log;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    support::quietOffscreenWarnings();
    prepareApplication(app);

    QList<unsigned> seeds{1, 2, 3, 4};
    int count = 5000;
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); i += 2) {
        if (arguments[i] == QLatin1String("--seed"))
            seeds = {arguments[i + 1].toUInt()};
        else if (arguments[i] == QLatin1String("--count"))
            count = arguments[i + 1].toInt();
    }
    int failed = 0;
    for (unsigned seed : seeds) {
        Run run(seed, count);
        if (!run.go())
            ++failed;
    }
    std::printf("%d passed, %d failed\n", int(seeds.size()) - failed, failed);
    return failed == 0 ? 0 : 1;
}
