#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include "desktop_session.h"
#include "support/sanitizer_options.h"

// The tier's own process needs no display: it reads screenshots and recordings only. A report of
// the sanitizers from a program of a case fails that case.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    desktop::Desktop::SanitizerReported = [](const QString& reports) {
        ADD_FAILURE() << "the sanitizers reported:\n" << reports.toStdString();
    };
    return RUN_ALL_TESTS();
}
