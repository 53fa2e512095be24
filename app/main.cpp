// Ормелка: an electronic textbook on the noun for the sixth grade.
#include "registry.h"
#include "textbook.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    ScreenRegistry registry(textbookCatalogue());
    startTextbook(app, registry);
    return app.exec();
}
