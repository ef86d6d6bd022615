// Word classes for the examiner's tests, in place of DocLingLow: tiny lists whose answers the
// tests can count by hand, so that no expected token or score hangs on the library's word data.
//   lists        the: "the"   a: "a an"   noun-phrase: "this"   adjective: "very"   and: "and"   of: "of"
//   abbreviation "Mr", "Mrs", "Dr", "etc", as written
//   adjective    words ending in "FUL"
//   noise        A AN AND ARE AS AT BE BY FOR I IN IS IT OF ON OR OUR THAT THE THIS TO WE WILL WITH YOU YOUR
//   root form    the word itself
#pragma once

#include "docexam/WordClasses.h"

namespace DocExam {

const WordClasses& FakeWordClasses();

}  // namespace DocExam
