// The main of the installation library's tests: a QCoreApplication (starting processes and reading the
// standard folders want one), then every test.

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
