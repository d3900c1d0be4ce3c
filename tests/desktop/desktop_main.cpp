#include <QCoreApplication>

#include <gtest/gtest.h>

// The tier's own process needs no display: it reads screenshots and recordings only.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
