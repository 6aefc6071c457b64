// Entry point of every test program: a QApplication (offscreen under CTest)
// so that widget tests and queued calls work, then GoogleTest.
//
// Each test process gets a temporary folder of its own: the program keeps
// caches and work files under fixed names in the temporary folder, and the
// test processes CTest runs side by side must not clean up each other's.
#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir temporaria;
    if (temporaria.isValid())
        qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
