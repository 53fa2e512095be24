#include "support.h"

class TestGender : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TestGender)
#include "tst_gender.moc"
