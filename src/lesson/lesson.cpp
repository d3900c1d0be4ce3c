/*
 * Defines Lesson::connect with an empty body, so calling it changes nothing.
 */
#include "lesson/lesson.h"

#include "app/form1.h"

void Lesson::connect()
{
}
