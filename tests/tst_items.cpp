// The nine kinds of exercise items on a small page that holds every kind,
// driven as a pupil drives them: key presses, pastes, clicks, list picks.
#include "support.h"

#include "controls.h"

#include <QCheckBox>
#include <QClipboard>
#include <QInputMethodEvent>

using namespace support;

namespace {

// The one name under which the page is defined, added to the catalogue, opened and hidden by its
// own "Command1".
const char* const exercises = "vpr";

// Describes the test page as data; the tests find its parts by the names given in it. The fields
// are set by designated initialisers, which C++ requires in the order in which the struct declares
// them, so a new field cannot be put just anywhere.
page::ScreenDefinition everyKind()
{
    using namespace page;
    // One pair for three words, Label3 to Label5, so a click on any of them changes the same two
    // labels.
    const SharedPair pair{"p1", "n1"};
    // Entries 0 and 3 have the same text on purpose. With key 0 in Combo1, only a judgement by
    // position can tell them apart.
    const std::vector<std::string> groups{"тверда", "м'яка", "мішана", "тверда"};
    return {
        .name = exercises,
        .client = {11070, 6975},
        .frame = Frame{.size = {10815, 16000}, .heading = "іменник (проба)", .colour = colour::peach},
        .scroll = Scroll{.max = 9000},
        .bar = Buttons{.colour = colour::peach,
                       .buttons = {button("Command1", "повернутися", {hide(exercises)}, {.face = face::paleYellow})}},
        .content = column({
            exerciseBlock({
                .title = {"Впіймай слово", "Label1"},
                .pencils = "Image1",
                .instruction = {{"Вкажіть іменники спільного роду.", "Label2"}},
                .body = {
                    words({word("Label3", "сирота,", Pick::right, pair), word("Label4", "шлях,", Pick::wrong, pair),
                           word("Label5", "базіка.", Pick::right, pair)}),
                    verdicts({yes("p1"), no("n1")}),
                    words({word("Label6", "нероба,", "p2"), word("Label7", "зморшка.", "n2")}),
                    row({verdicts({yes("p2")}), verdicts({no("n2")})}),
                },
            }),
            exerciseBlock({
                .title = {"Знайди іменник", ""},
                .pencils = "Image2",
                .instruction = {{"Позначте іменники.", ""}},
                .body = {
                    check({.box = "Check1", .caption = "книга", .mode = CheckMode::Toggle, .label = yes("p31")}),
                    check({.box = "Check2", .caption = "читати", .mode = CheckMode::ShowOnce, .label = no("n32")}),
                },
            }),
            exerciseBlock({
                .title = {"Дослідження-пошук", ""},
                .pencils = "Image3",
                .instruction = {{"Визначте рід.", ""}},
                .body = {
                    row({label("Директор"), typed({.box = "Text1", .key = "ч", .right = "p41", .wrong = "n41"})}),
                    row({label("Прем'єр"), typed({.box = "Text2", .key = "прем'єр", .right = "p42", .wrong = "n42",
                                                  .width = 1815})}),
                    row({label("Чистьоха"), typed({.box = "Text3", .key = "сп", .right = "p43", .wrong = "n43"})}),
                    typedReward({.box = "Text4", .key = "3", .saying = "p5"}),
                    saying("p5", "Мудра людина не робитиме іншим того, чого вона не бажає"),
                    typedReward({.box = "Text5", .key = "так", .saying = "p6", .right = "", .wrong = ""}),
                    saying("p6", "Вік живи — вік учись"),
                    worked({.box = "Text6", .text = "1-в", .label = "Label56"}),
                },
            }),
            exerciseBlock({
                .title = {"Принцип Попелюшки", ""},
                .pencils = "Image4",
                .instruction = {{"Визначте групу.", ""}},
                .body = {
                    row({label("Муляр"), choice({.list = "Combo1", .entries = groups, .key = 0, .right = "p71",
                                                 .wrong = "n71"})}),
                    row({label("Весляр"), choice({.list = "Combo2", .entries = groups, .key = 2, .right = "p72",
                                                  .wrong = "n72", .pairBelow = true})}),
                },
            }),
            exerciseBlock({
                .title = {"Естафета знань", ""},
                .pencils = "Image5",
                .instruction = {{"Оберіть відповідь.", ""}},
                .body = {
                    optionArray({.name = "Option1", .captions = {"істота", "неістота", "обидва"},
                                 .stack = {no("n81a"), yes("p81"), no("n81b")}}),
                    optionArray({.name = "Option2", .captions = {"так", "ні"}, .stack = {yes("p82"), no("n82a")}}),
                    standaloneOption({.name = "Option3", .caption = "Втілення, містечко", .label = yes("p91")}),
                    standaloneOption({.name = "Option4", .caption = "Зариво, котечок", .label = no("n92")}),
                },
            }),
        }, {.spacing = 240}),
        .tabOrder = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Combo1", "Combo2", "VScroll1", "Command1"},
        .look = {.verdict = font::boldItalic.at(12)},
    };
}

// The labels that must be hidden when the page opens. Label56 is left out because it is on view
// from the start. The order matters: showing() is compared with lists written in this order. A new
// verdict on the page should be added to this list, or the tests of the starting state will not
// cover it.
const QStringList verdictNames{"p1", "n1", "p2", "n2", "p31", "n32", "p41", "n41", "p42", "n42", "p43", "n43",
                               "L55", "La55", "p5", "p6", "p71", "n71", "p72", "n72", "n81a", "p81", "n81b",
                               "p82", "n82a", "p91", "n92"};

} // namespace

// init() builds a registry holding the single test page and open() puts the page on view and keeps
// a pointer to it. The tests then act through get() and compare what showing() returns with the
// names they expect. The pointer has to be taken again whenever the page is reopened, which is why
// the tests reopen it through open() and not through the registry. Inside the class the name
// "page" means this pointer and not the namespace used above.
class TestItems : public Pages {
    Q_OBJECT

    Screen* page = nullptr;

    // Hides the function of the same name in Pages, so the call has to be qualified; without
    // "Pages::" the lookup would stop at this one. QWidget is the default for callers that only
    // click, type or check visibility.
    template <typename T = QWidget>
    T* get(const QString& name) { return Pages::get<T>(page, name); }

    // For a single label; showing() serves where a whole group has to be compared, since it also
    // reveals a label that should not be there.
    bool visible(const QString& label) { return shown(get(label)); }

    // The labels shown, of those named.
    QStringList showing(const QStringList& names) const { return shownOf(exercises, names); }

    // Asks the registry for the live screen each time instead of keeping the old pointer. A failed
    // QVERIFY returns from this function only, though the test is still recorded as failed.
    void open()
    {
        registry->show(exercises);
        page = registry->live(exercises);
        QVERIFY(activeOnView(page));
    }

private slots:
    // The function everyKind itself is handed to the catalogue, not a finished definition. The
    // registry must exist before open() can ask it for the page.
    void init()
    {
        Catalogue catalogue;
        catalogue.add(exercises, everyKind);
        registry = std::make_unique<ScreenRegistry>(catalogue);
        open();
    }

    // The pointer is cleared along with the registry, so none is carried over into the next test.
    void cleanup()
    {
        registry.reset();
        page = nullptr;
    }

    void startsWithEveryVerdictHidden()
    {
        // The page must report no problems of its own first; otherwise the checks below would be
        // made on a faulty definition.
        QVERIFY(page->problems().isEmpty());
        QCOMPARE(showing(verdictNames), QStringList());
        QVERIFY(visible("Label56"));
        QCOMPARE(get<QLabel>("p41")->text(), QStringLiteral("правильно"));
        QCOMPARE(get<QLabel>("n41")->text(), QStringLiteral("неправильно"));
        QCOMPARE(get<QLineEdit>("Text1")->text(), QString());
        // -1 is QComboBox's index for no choice. A list that began at entry 0 would already stand
        // on the right answer of Combo1.
        QCOMPARE(get<QComboBox>("Combo1")->currentIndex(), -1);
        QCOMPARE(get<QComboBox>("Combo1")->currentText(), QString());
        // Text1 is the first name in the page's tab order, and the focus starts there.
        QCOMPARE(page->focusWidget(), get("Text1"));
    }

    void aTypedAnswerIsComparedWhole_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("right");
        QTest::newRow("ч") << "Text1" << "ч" << true;
        QTest::newRow("Ч") << "Text1" << "Ч" << false;
        QTest::newRow("ч and a blank") << "Text1" << "ч " << false;
        QTest::newRow("a blank and ч") << "Text1" << " ч" << false;
        QTest::newRow("ч.") << "Text1" << "ч." << false;
        // The first letter is a Latin "c" and the key has the Cyrillic one. They look alike, so do
        // not retype this row by eye.
        QTest::newRow("Latin c for с") << "Text3" << "cп" << false;
        QTest::newRow("ASCII apostrophe") << "Text2" << "прем'єр" << true;
        // The key of Text2 has the plain ASCII apostrophe. This row and the next use two other
        // characters that look like it, and both count as wrong.
        QTest::newRow("typographic apostrophe") << "Text2" << "прем’єр" << false;
        QTest::newRow("modifier apostrophe") << "Text2" << "премʼєр" << false;
    }

    void aTypedAnswerIsComparedWhole()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, right);
        // Cuts off "Text" to get the number of the item: "Text2" gives "2" and so the labels p42
        // and n42. This holds for Text1 to Text3, the boxes used in the rows.
        const QString item = box.mid(4);
        type(get(box), text);
        QCOMPARE(visible("p4" + item), right);
        QCOMPARE(visible("n4" + item), !right);
        // Erasing is judged as well: whichever verdict stood before, an empty box ends with the
        // wrong label alone.
        erase(get<QLineEdit>(box));
        QCOMPARE(showing({"p4" + item, "n4" + item}), QStringList{"n4" + item});
    }

    // The key is "сп". The text goes "с", "сп", "спс" and back to "сп", so the verdict turns from
    // wrong to right, to wrong and to right again; nothing is held over from an earlier state.
    void wrongUntilTheLastLetter()
    {
        QWidget* box = get("Text3");
        type(box, "с");
        QCOMPARE(showing({"p43", "n43"}), QStringList{"n43"});
        type(box, "п");
        QCOMPARE(showing({"p43", "n43"}), QStringList{"p43"});
        type(box, "с");
        QCOMPARE(showing({"p43", "n43"}), QStringList{"n43"});
        key(box, Qt::Key_Backspace);
        QCOMPARE(showing({"p43", "n43"}), QStringList{"p43"});
        // No other item moved.
        QCOMPARE(showing({"p41", "n41", "p42", "n42"}), QStringList());
    }

    // The text changes by shortcut alone, so judging has to hang on the change of text and not on
    // typed letters: the paste gives "ч" and right, the cut leaves nothing and gives wrong, and
    // undo brings back "ч" and right.
    void pasteCutAndUndoAreChangesToo()
    {
        auto* box = get<QLineEdit>("Text1");
        box->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("ч"));
        key(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(showing({"p41", "n41"}), QStringList{"p41"});
        // Without a selection Ctrl+X would have nothing to cut.
        box->selectAll();
        key(box, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(showing({"p41", "n41"}), QStringList{"n41"});
        key(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("ч"));
        QCOMPARE(showing({"p41", "n41"}), QStringList{"p41"});
    }

    void anyTextIsTakenAndJudged()
    {
        auto* box = get<QLineEdit>("Text1");
        box->setFocus();
        // A long paste of letters, marks and signs from outside the keyboard.
        const QString long_ = QString(QStringLiteral("ї́🙂ґ\u200b")).repeated(40000);
        // The piece mixes a combining accent, a character outside the basic plane and a zero-width
        // space, so text that is filtered or cut within a character would not compare equal.
        QGuiApplication::clipboard()->setText(long_);
        QElapsedTimer clock;
        clock.start();
        key(box, Qt::Key_V, Qt::ControlModifier);
        // QLineEdit's default limit is 32767 characters, and 40000 repeats go well past it. The
        // comparison holds only if the box does not cut the text at that limit.
        QCOMPARE(box->text(), long_);
        QCOMPARE(showing({"p41", "n41"}), QStringList{"n41"});
        // The two seconds cover the paste, the judging and both comparisons.
        QVERIFY(clock.elapsed() < 2000);
        // Empties the box so that the commit below leaves exactly "ч". It also leaves n41 on view,
        // which is the state expected during composing.
        erase(box);
        // An input method commits its text as typing does.
        QInputMethodEvent compose(QStringLiteral("ч"), {});
        // Text being composed is drawn in the field but is not part of text(), so the box still
        // counts as empty and the verdict must not move yet.
        QApplication::sendEvent(box, &compose);
        QCOMPARE(showing({"p41", "n41"}), QStringList{"n41"});   // still composing
        // An event with a commit string and no text in composition ends the composing and puts the
        // string into the box, and only then is the answer judged.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("ч"));
        QApplication::sendEvent(box, &commit);
        QCOMPARE(box->text(), QStringLiteral("ч"));
        QCOMPARE(showing({"p41", "n41"}), QStringList{"p41"});
    }

    void theRewardSayingStays()
    {
        QWidget* box = get("Text4");
        type(box, "3");
        // The expected list stands in brackets because the preprocessor splits macro arguments at
        // commas inside braces; without them QCOMPARE would see too many arguments.
        QCOMPARE(showing({"L55", "La55", "p5"}), (QStringList{"L55", "p5"}));
        type(box, "5");
        QCOMPARE(showing({"L55", "La55", "p5"}), (QStringList{"La55", "p5"}));
        // The emptied box is wrong, but the saying earned by "3" is not taken back.
        erase(get<QLineEdit>("Text4"));
        QCOMPARE(showing({"L55", "La55", "p5"}), (QStringList{"La55", "p5"}));
    }

    void aRewardWithoutAPairShowsOnlyTheSaying()
    {
        QWidget* box = get("Text5");
        // "та" is only the beginning of the key "так", so nothing may show yet. The next letter
        // completes it, and the "!" after that spoils the answer without hiding the saying.
        type(box, "та");
        QVERIFY(!visible("p6"));
        type(box, "к");
        QVERIFY(visible("p6"));
        type(box, "!");
        QVERIFY(visible("p6"));
        // After wrong, right and wrong text in turn, the pair that belongs to Text4 is still
        // untouched.
        QCOMPARE(showing({"L55", "La55"}), QStringList());
    }

    void theWorkedExampleStaysRight()
    {
        auto* box = get<QLineEdit>("Text6");
        QCOMPARE(box->text(), QStringLiteral("1-в"));
        box->setFocus();
        // Without a selection, Backspace removes only the last letter, so the box goes from "1-в"
        // through "1-" to "1-а" before it is emptied.
        box->end(false);
        key(box, Qt::Key_Backspace);
        type(box, "а");
        QVERIFY(visible("Label56"));
        erase(box);
        QVERIFY(visible("Label56"));
    }

    // Goes from the right entry to two wrong ones and back, so that the verdict has to turn both
    // ways in the same list.
    void aChoiceIsJudgedByItsPosition()
    {
        auto* list = get<QComboBox>("Combo1");
        QVERIFY(pick(list, 0));
        QCOMPARE(showing({"p71", "n71"}), QStringList{"p71"});
        QVERIFY(pick(list, 2));
        QCOMPARE(showing({"p71", "n71"}), QStringList{"n71"});
        QVERIFY(pick(list, 3));   // the same text as the right entry, at another place
        QCOMPARE(list->currentText(), QStringLiteral("тверда"));
        QCOMPARE(showing({"p71", "n71"}), QStringList{"n71"});
        QVERIFY(pick(list, 0));
        QCOMPARE(showing({"p71", "n71"}), QStringList{"p71"});
        // Combo2 has the same entries, but nothing was picked in it, so its pair stays hidden.
        QCOMPARE(showing({"p72", "n72"}), QStringList());
    }

    // From no choice, the first Down selects entry 0, which is wrong for this list. Two more go
    // through entry 1 to entry 2, the key. Moving by keys is therefore judged like a pick with the
    // mouse.
    void theArrowKeysMoveTheChoice()
    {
        auto* list = get<QComboBox>("Combo2");
        list->setFocus();
        key(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(showing({"p72", "n72"}), QStringList{"n72"});
        key(list, Qt::Key_Down);
        key(list, Qt::Key_Down);
        QCOMPARE(showing({"p72", "n72"}), QStringList{"p72"});
    }

    void typingIntoAListJudgesNothing_data()
    {
        // Each from a pick whose verdict the typed text would turn, were it judged.
        QTest::addColumn<int>("picked");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("verdict");
        // Entry 1 is wrong and gives n71. The text typed over it is that of entry 0, the key, so
        // judging it would show p71.
        QTest::newRow("the right entry's text") << 1 << "тверда" << "n71";
        // The opposite case: entry 0 is right, and the typed text belongs to entry 2, which is
        // wrong.
        QTest::newRow("another entry's text") << 0 << "мішана" << "p71";
        QTest::newRow("no entry") << 1 << "тверд" << "n71";
    }

    void typingIntoAListJudgesNothing()
    {
        QFETCH(int, picked);
        QFETCH(QString, typed);
        QFETCH(QString, verdict);
        auto* list = get<QComboBox>("Combo1");
        QVERIFY(pick(list, picked));
        QCOMPARE(showing({"p71", "n71"}), QStringList{verdict});
        list->setFocus();
        list->lineEdit()->selectAll();
        type(list, typed);
        // The field does accept the text. What is tested is that the verdict ignores it, not that
        // typing is blocked.
        QCOMPARE(list->currentText(), typed);
        key(list, Qt::Key_Return);
        get("Text1")->setFocus();   // leaving the field
        // Lets events still waiting after the change of focus be handled, so a late verdict would
        // be noticed.
        QApplication::processEvents();
        QCOMPARE(showing({"p71", "n71"}), QStringList{verdict});
        // By default an editable QComboBox adds unknown text as a new entry on Return. Had "тверд"
        // been added, the count would be 5.
        QCOMPARE(list->count(), 4);
        QCOMPARE(showing({"p72", "n72"}), QStringList());
    }

    // Check1 is in Toggle mode and its label appears and goes with the tick. Check2 is in ShowOnce
    // mode, so its label survives the tick being taken away.
    void aToggleFollowsItsBoxAShowOnceStays()
    {
        auto* toggle = get<QCheckBox>("Check1");
        auto* once = get<QCheckBox>("Check2");
        click(toggle);
        QVERIFY(visible("p31"));
        click(toggle);
        QVERIFY(!visible("p31"));
        toggle->setFocus();
        // The space bar must have the same effect as a click.
        key(toggle, Qt::Key_Space);
        QVERIFY(visible("p31"));
        click(once);
        QVERIFY(visible("n32"));
        click(once);
        QVERIFY(!once->isChecked());
        QVERIFY(visible("n32"));
    }

    // Label3 and Label5 are right and Label4 is wrong, so p1 gives way to n1 and comes back. p2
    // and n2 belong to other words and stay hidden.
    void aSharedPairShowsTheLastWordClicked()
    {
        click(get("Label3"));
        QCOMPARE(showing({"p1", "n1"}), QStringList{"p1"});
        click(get("Label4"));
        QCOMPARE(showing({"p1", "n1"}), QStringList{"n1"});
        click(get("Label5"));
        QCOMPARE(showing({"p1", "n1"}), QStringList{"p1"});
        QCOMPARE(showing({"p2", "n2"}), QStringList());
    }

    // Label6 and Label7 each name a single label of their own instead of a pair, so the second
    // click adds p2 and leaves n2 where it is.
    void anOwnLabelWordShowsForGood()
    {
        click(get("Label7"));
        QCOMPARE(showing({"p2", "n2"}), QStringList{"n2"});
        click(get("Label6"));
        QCOMPARE(showing({"p2", "n2"}), (QStringList{"p2", "n2"}));
        QCOMPARE(showing({"p1", "n1"}), QStringList());
    }

    void anOptionArrayShowsTheClickedMembersLabel()
    {
        // Members are named by the array and a zero-based index. Their labels follow the same
        // order: 0 has n81a, 1 has p81, 2 has n81b.
        click(get("Option1(0)"));
        QCOMPARE(showing({"n81a", "p81", "n81b"}), QStringList{"n81a"});
        click(get("Option1(2)"));
        QCOMPARE(showing({"n81a", "p81", "n81b"}), QStringList{"n81b"});
        get("Option1(2)")->setFocus();
        // Up moves the choice from member 2 to member 1. The label must follow as it does for a
        // click, and n81b must go.
        key(get("Option1(2)"), Qt::Key_Up);
        QVERIFY(get<QAbstractButton>("Option1(1)")->isChecked());
        QCOMPARE(showing({"n81a", "p81", "n81b"}), QStringList{"p81"});
    }

    // Checking an option in one item clears the dot in another, since a screen has one choice for
    // all its options. The labels do not follow this: each item keeps the one it last showed.
    void allOptionsOfAScreenAreOneGroup()
    {
        click(get("Option1(2)"));
        click(get("Option2(0)"));
        QVERIFY(!get<QAbstractButton>("Option1(2)")->isChecked());
        QVERIFY(get<QAbstractButton>("Option2(0)")->isChecked());
        // Only the dots change: the label the other item showed stays.
        QCOMPARE(showing({"n81a", "p81", "n81b", "p82", "n82a"}), (QStringList{"n81b", "p82"}));
        click(get("Option3"));
        click(get("Option4"));
        QVERIFY(!get<QAbstractButton>("Option3")->isChecked());
        // Option3 has lost its dot to Option4, yet p91 is still on view, and so is p82 from the
        // array before. The result comes in the order in which the names were asked for.
        QCOMPARE(showing({"p91", "n92", "p82"}), (QStringList{"p91", "n92", "p82"}));
    }

    // Takes the place and size of every widget, shows all verdicts at once and compares. It holds
    // only if hidden labels keep their room in the layout.
    void aVerdictMovesNothingOnThePage()
    {
        QHash<QWidget*, QRect> before;
        const QList<QWidget*> all = page->findChildren<QWidget*>();
        // Places are taken relative to the page, so the shift of a container would be noticed in
        // its children too.
        for (QWidget* w : all)
            before.insert(w, QRect(w->mapTo(page, QPoint()), w->size()));
        for (const QString& name : verdictNames)
            get(name)->show();
        // Qt layouts do their work through posted events. Without this the old positions would be
        // read and a shift could be missed.
        QApplication::processEvents();
        for (QWidget* w : all)
            QCOMPARE(QRect(w->mapTo(page, QPoint()), w->size()), before.value(w));
    }

    // The four answers leave p41 for "ч", n71 for entry 2 of Combo1, n1 for Label4 and p31 for
    // Check1. Hiding and reopening the page keeps them, while closing it by its close box brings
    // back the starting state.
    void answersStayWhileHiddenAndGoWithTheCloseBox()
    {
        type(get("Text1"), "ч");
        QVERIFY(pick(get<QComboBox>("Combo1"), 2));
        click(get("Label4"));
        click(get("Check1"));
        click(get("Command1"));   // back
        QCOMPARE(registry->state(exercises), ScreenRegistry::State::Hidden);
        open();
        QCOMPARE(get<QLineEdit>("Text1")->text(), QStringLiteral("ч"));
        QCOMPARE(get<QComboBox>("Combo1")->currentIndex(), 2);
        // The same four labels as before hiding, in the order of verdictNames and not in the order
        // of the clicks.
        QCOMPARE(showing(verdictNames), (QStringList{"n1", "p31", "p41", "n71"}));

        closeBox(page);
        // Closing discards the answers, so the pointer is taken afresh before any control is
        // looked up again.
        open();
        QCOMPARE(get<QLineEdit>("Text1")->text(), QString());
        QCOMPARE(get<QComboBox>("Combo1")->currentIndex(), -1);
        QVERIFY(!get<QCheckBox>("Check1")->isChecked());
        QCOMPARE(showing(verdictNames), QStringList());
        // The worked example's label is on view in a newly opened page, so it must be back as
        // well.
        QVERIFY(visible("Label56"));
    }
};

QTEST_MAIN(TestItems)
#include "tst_items.moc"
