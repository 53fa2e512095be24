// What assistive tools read of a screen: a name for every box and list, the
// verdicts as notifications, the buttons of the bar as the window's own, and
// each window told apart by its heading.
#include "support.h"

#include "controls.h"

#include <QAccessible>

using namespace support;

namespace {

page::ScreenDefinition fixture()
{
    using namespace page;
    return {
        .name = "fixture",
        .client = {9600, 6765},
        .frame = Frame{.size = {9375, 6765}, .heading = "іменник (вправи)", .colour = colour::peach},
        .scroll = Scroll{.max = 100},
        .bar = Buttons{.buttons = {button("Command1", "повернутися", {hide("fixture")})}},
        .content = column({
            row({label("Поневол...ння", {}, {.wrap = false}),
                 typed({.box = "Text1", .key = "поневолення", .right = "p1", .wrong = "n1"})}),
            label("Оберіть групу слова «Муляр»:"),
            choice({.list = "Combo1", .entries = {"тверда", "м'яка", "мішана"}, .key = 0, .right = "p2",
                    .wrong = "n2"}),
        }),
        .tabOrder = {"Text1", "Combo1", "Command1"},
    };
}

QString nameOf(QObject* object)
{
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(QAccessible::Name) : QString();
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        quietOffscreenWarnings();
        prepareApplication(*qApp);
    }

    void aScreenIsReadAsAPupilNeedsIt()
    {
        Catalogue catalogue;
        catalogue.add("fixture", fixture);
        ScreenRegistry registry(catalogue);
        registry.show("fixture");
        Screen* screen = registry.live("fixture");
        QVERIFY(onView(screen));

        // Boxes and lists by the prompt beside or above them.
        QCOMPARE(nameOf(control(screen, "Text1")), QStringLiteral("Поневол...ння"));
        QCOMPARE(nameOf(control(screen, "Combo1")), QStringLiteral("Оберіть групу слова «Муляр»:"));

        // A verdict is a notification that speaks its word.
        auto* box = control<QLineEdit>(screen, "Text1");
        box->setFocus();
        type(box, QStringLiteral("поневолення"));
        QAccessibleInterface* verdict = QAccessible::queryAccessibleInterface(control(screen, "p1"));
        QVERIFY(verdict);
        QCOMPARE(verdict->role(), QAccessible::Notification);
        QCOMPARE(verdict->text(QAccessible::Name), QStringLiteral("правильно"));

        // The bar is no window of its own: its buttons belong to the screen.
        QWidget* bar = control(screen, "Frame2");
        QVERIFY(!qobject_cast<QFrame*>(bar));

        QVERIFY(nameOf(screen).contains(QStringLiteral("іменник (вправи)")));
    }

    void everyBoxAndListOfEveryScreenHasAName()
    {
        ScreenRegistry registry(textbookCatalogue());
        for (const QString& name : registry.catalogue().names()) {
            if (!registry.catalogue().definition(name))
                continue;
            registry.show(name);
            Screen* screen = registry.live(name);
            QVERIFY(onView(screen));
            QVERIFY2(!nameOf(screen).isEmpty(), qPrintable(name));
            QList<QWidget*> fields;
            for (QLineEdit* box : screen->findChildren<QLineEdit*>()) {
                if (!qobject_cast<QComboBox*>(box->parentWidget()))
                    fields.append(box);
            }
            for (QComboBox* list : screen->findChildren<QComboBox*>())
                fields.append(list);
            for (QWidget* field : fields)
                QVERIFY2(!nameOf(field).isEmpty(), qPrintable(name + " " + field->objectName()));
            registry.hide(name);
        }
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
