#pragma once

// Title lists for every entry of the built-in catalogue in the program folder, so that the course
// tree start-up builds holds every course: each course with lessons "第1课" to "第<courseLessons>课",
// the notebook course with "第1笔记本" to "第20笔记本", and each self-built textbook under its
// default name with selfBuiltLessons lessons. A list already in the folder stays as it is when
// keepExisting is set.
void WriteCatalogueTitleLists(int courseLessons, int selfBuiltLessons, bool keepExisting = false);
