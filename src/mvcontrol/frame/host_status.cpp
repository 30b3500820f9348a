#include "mvcontrol/frame/host_status.h"

#include "mvcontrol/frame/host_access.h"

namespace mv {

StatusText::StatusText(const ShortText& text)
{
    Check(MorvatApi().SetStatusText(text));
}

StatusText::~StatusText()
{
    if (HasHost())
        Ignore(MorvatApi().EndStatus());
}

ReportSection::ReportSection(std::string_view title) : report_(Morvat3::GetGlobalStatusReport())
{
    if (report_)
        Ask(*report_, &IMorvatStatusReport::BeginReport, ToWide(title));
}

ReportSection::~ReportSection()
{
    if (report_)
        Ignore(report_->EndReport());
}

void ReportSection::AddLine(ReportLineKind kind, const ShortText& text)
{
    if (report_)
        Ask(*report_, &IMorvatStatusReport::AddLine, kind, text);
}

void ReportSection::AddText(const ShortText& text)
{
    if (report_)
        Check(report_->AddText(text));
}

} // namespace mv
