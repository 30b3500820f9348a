// The makers of the library's objects.
#pragma once

#include "sdk/utility.h"

namespace mv::utility {

Ref<IMorvatReportList> MakeReportList();
// The filter is converted into the matcher's own string, so the caller's text need not outlive the
// call.
Ref<IMorvatListMatcher> MakeListMatcher(WideView filter);
Ref<IMorvatProgress> MakeProgress();

Ref<IMorvatDialogFactory> MakeDialogFactory();
// Even with stayOnTop false the viewer goes on top when another window on screen does.
Ref<IMorvatListViewer> MakeListViewer(bool stayOnTop);
Ref<IMorvatFormattedListViewer> MakeFormattedListViewer(bool stayOnTop);
Ref<IMorvatBaseDialog> MakeParameterDialog(bool stayOnTop);
Ref<IMorvatFileDialog> MakeFileDialog(bool stayOnTop);

} // namespace mv::utility
