#pragma once

#include <QString>

// The course statistics cache \Book\<course>\Book.txt, and its removal (only that file inside
// the course's folder, when it is there): a lesson file of the course removed takes it along,
// since its figures counted that lesson.
QString CourseStatisticsPath(const QString& course);
void ForgetCourseStatistics(const QString& course);
