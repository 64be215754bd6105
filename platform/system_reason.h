#pragma once

#include <QString>

// The reason for a failure the system reports by its error number (errno), as the
// program's own words in the user's language: the numbers a file or folder of the program
// can meet each have a sentence in the catalogue. Any other number gives the system's own
// text in English, the language of the sentences around it when there is no translation.
QString systemReason(int error);
