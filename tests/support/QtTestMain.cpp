// GoogleTest main for tests that need a Qt application object.
#include <gtest/gtest.h>

#if defined(TW_TEST_WIDGETS_APPLICATION)
#include <QApplication>
using TestApplication = QApplication;
#elif defined(TW_TEST_GUI_APPLICATION)
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

#if defined(TW_TEST_WIDGETS_APPLICATION) || defined(TW_TEST_GUI_APPLICATION)

// Qt 5.15's offscreen platform never frees its screen and cursor, nor the connections a Quick
// window makes to that screen. Full stacks let the suppressions match those alone; they apply to
// test discovery too, which runs without the test's environment.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\nleak:QQuickWindowPrivate::init\n";
}
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv)
{
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
