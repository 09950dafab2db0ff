// Makes the settings' stores ready as the program's start does, in the folders its environment
// names. With the arguments "<call> <before|after> <pattern>" it ends at that file call as a kill
// there would (tests/support/EndAtCall.h). Exits 0 when the start went through.
#include "AppTestSupport.h"
#include "EndAtCall.h"

#include "app/SettingsManager.h"

#include <QCoreApplication>

#include <string>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    apptest::useProgramIdentity();
    if (argc == 4)
        tw::test::endAtCall({argv[1], std::string(argv[2]) == "before", argv[3]});
    else if (argc != 1)
        return 2;
    return SettingsManager::init() ? 0 : 1;
}
