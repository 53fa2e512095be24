#include "support.h"

class TestGroups : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TestGroups)
#include "tst_groups.moc"
