#pragma once

#include "sdk/short_string.h"

namespace mv {

// Runs the commands of `picture` on `text` from left to right. A width of 0 is the text's own length; any other
// is also the most that is returned.
//
//   L R C   justify left, right, centred      A d   the d-th of the words not yet taken
//   Z       justify right with zeros          N d   of an area: 1 hectares, 2 square metres, 3 square decimetres
//   T       reverse                           F c   fill the blanks with c
//   , d     d decimals                        D c   delete every c
//   O c     1 upper, 2 lower, 3 title case, 4 blank, 5 zeros, 6 thousands, 7 words, 9 not below zero,
//           A dash for zero, B blank for zero, I integer
//
// Any other character starts over with the words not yet taken.
ShortText FormatPicture(int width, const ShortText& picture, const ShortText& text);

} // namespace mv
