/*
 * Prepares the environment before QApplication exists, because Qt picks its platform on
 * construction, and then runs the tests.
 */
#include "tests/support/sandbox.h"

#include <QApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("LC_ALL", "C.UTF-8");
    testing::InitGoogleMock(&argc, argv);
    const QApplication application(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new mv::test::Sandboxes);
    return RUN_ALL_TESTS();
}
