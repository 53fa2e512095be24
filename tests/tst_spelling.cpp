#include "support.h"

class TestSpelling : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TestSpelling)
#include "tst_spelling.moc"
