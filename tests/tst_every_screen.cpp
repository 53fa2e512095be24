// What no screen has, and what every screen does when shown, checked over
// every built screen once: no tool tips, no pointer of its own on a clickable
// label, Esc that presses a cancel button only on the window that has one,
// and a window shown that comes to the front with the keyboard on it.
#include "support.h"
#include "window_system.h"

using namespace support;
using namespace windowing;

namespace {

// The screens whose button Esc presses: their «зміст».
const QStringList withCancel{"cast_im", "im"};

// Notes the raises of a window.
class RaiseWatch : public QObject {
public:
    int raised = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ZOrderChange)
            ++raised;
        return false;
    }
};

// The colour a button is drawn in, near its left edge, away from its caption.
QColor faceOf(QWidget* button)
{
    const QImage image = button->grab().toImage();
    return image.pixelColor(image.width() / 12, image.height() / 2);
}

} // namespace

class TestEveryScreen : public Pages {
    Q_OBJECT

private slots:
    void noScreenHasWhatItShouldNot()
    {
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
        QStringList built;
        for (const QString& name : registry->catalogue().names()) {
            if (registry->catalogue().definition(name))
                built << name;
        }
        QCOMPARE(built.size(), 45);
        for (const QString& name : built) {
            // Another screen with a cancel button is on view too, so that
            // an Esc that reached beyond its own window would press it.
            const QString other = name == withCancel[0] ? withCancel[1] : withCancel[0];
            registry->show(other);
            registry->show(name);
            Screen* s = screen(name);
            QVERIFY2(activeOnView(s), qPrintable(name));

            QList<QWidget*> widgets = s->findChildren<QWidget*>();
            widgets.prepend(s);
            for (QWidget* widget : std::as_const(widgets)) {
                QVERIFY2(widget->toolTip().isEmpty(),
                         qPrintable(QStringLiteral("%1 %2 has a tool tip").arg(name, widget->objectName())));
                if (qobject_cast<ClickableLabel*>(widget))
                    QVERIFY2(!widget->testAttribute(Qt::WA_SetCursor),
                             qPrintable(QStringLiteral("%1 %2 has a pointer of its own").arg(name, widget->objectName())));
            }

            // Esc presses the window's own cancel button, where it has one, and nothing else.
            QStringList pressed;
            QList<QMetaObject::Connection> spies;
            for (const QString& live : {name, other}) {
                for (QAbstractButton* button : screen(live)->findChildren<QAbstractButton*>()) {
                    spies << connect(button, &QAbstractButton::clicked, this,
                                     [&pressed, live, button] { pressed << live + " " + button->objectName(); });
                }
            }
            queueKey(s, Qt::Key_Escape);
            turn();
            for (const QMetaObject::Connection& spy : std::as_const(spies))
                disconnect(spy);
            QCOMPARE(pressed, withCancel.contains(name) ? QStringList{name + " Command1"} : QStringList());

            // Shown again behind another, it comes to the front, active.
            registry->show(other);
            QVERIFY2(activeOnView(screen(other)), qPrintable(other + " shown and not active"));
            s = screen(name);
            RaiseWatch watch;
            s->installEventFilter(&watch);
            registry->show(name);
            QVERIFY2(watch.raised > 0, qPrintable(name + " shown and not raised"));
            QVERIFY2(QTest::qWaitForWindowActive(s), qPrintable(name + " shown and not active"));
            QCOMPARE(QApplication::activeWindow(), s);
            s->removeEventFilter(&watch);
            registry->hide(name);
        }
    }

    void theParsingPageClosesWithALightGreyButton()
    {
        registry = std::make_unique<ScreenRegistry>(textbookCatalogue());
        Screen* page = open(QStringLiteral("morf"));
        QVERIFY(page);
        auto* close = control<QAbstractButton>(page, "Command1");
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("закрити"));
        QCOMPARE(faceOf(close), QColor(0xE0E0E0));
    }
};

QTEST_MAIN(TestEveryScreen)
#include "tst_every_screen.moc"
