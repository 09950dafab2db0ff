// Shows one array wizard page over the stand-ins (named by the first argument), for a look at the
// real rendering under Xvfb.

#include "WizardTestTypes.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlContext>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    registerWizardTestTypes();
    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("galleryPage"), argc > 1 ? QString::fromLocal8Bit(argv[1])
                                                                                     : QStringLiteral("create-start"));
    engine.load(QUrl(QStringLiteral("qrc:/wizardgallery/WizardGallery.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
