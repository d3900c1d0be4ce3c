#pragma once

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include "app/app.h"
#include "app/form1.h"
#include "support/app_test.h"

// A started main window on an empty program folder, with helpers for the study overview's
// figures and the star pictures.
class OverviewTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        UseProgramFolder(QStringLiteral("empty"));
        w();
    }

    Form1& w() { return a().Form1(); }
    QString Figure(int index) { return w().Label1(index).Caption(); }
    void SetFigure(int index, const QString& text) { w().Label1(index).SetCaption(text); }
    void SetFigure(int index, int value) { SetFigure(index, QString::number(value)); }

    // The two star pictures of the program folder, each a plain colour; either may be left out.
    void WriteStarPictures(bool unlit = true, bool lit = true)
    {
        QDir().mkpath(ProgramFolder() + QStringLiteral("/Bitmap"));
        if (unlit)
            WritePicture(QStringLiteral("Bitmap/Star_0.jpg"), Qt::gray);
        if (lit)
            WritePicture(QStringLiteral("Bitmap/Star_1.jpg"), Qt::yellow);
    }

    void WritePicture(const QString& relative, const QColor& colour)
    {
        QImage picture(20, 19, QImage::Format_RGB32);
        picture.fill(colour);
        picture.save(ProgramFolder() + QLatin1Char('/') + relative, "JPG");
    }

    // A row of five stars as the learner sees it: "*" lit, "." unlit, " " no picture.
    QString StarRow(int firstStar)
    {
        QString row;
        for (int k = firstStar; k < firstStar + 5; ++k) {
            const platform::Image& star = w().IconImage(k);
            if (star.Picture().isNull())
                row += QLatin1Char(' ');
            else
                row += star.PicturePath().endsWith(QStringLiteral("Star_1.jpg")) ? QLatin1Char('*') : QLatin1Char('.');
        }
        return row;
    }
};
