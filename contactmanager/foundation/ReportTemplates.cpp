// The shared copies of the report templates, the workstation's reports database, and the log of
// what was done (ReportTemplates.h).
#include "foundation/ReportTemplates.h"

#include <string>
#include <vector>

#include "foundation/Conversions.h"
#include "foundation/FileRoutines.h"
#include "foundation/Globals.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "win/Files.h"
#include "win/TextFileWriter.h"

namespace {

// The block copy reports no failure here: a source that cannot be read leaves the target alone,
// and so does a target that cannot be written (the copy goes beside it and is renamed over it
// only when complete), so the shared copy is never left damaged.
void CopyQuietly(const std::string& source, const std::string& target)
{
    try {
        CopyFileData(source, target);
    } catch (const EStreamError&) {
    }
}

bool Older(const std::string& fileName, const std::string& than, bool& older)
{
    TDateTime age = 0, otherAge = 0;
    if (!FileAge(fileName, age) || !FileAge(than, otherAge)) return false;
    older = age < otherAge;
    return true;
}

}  // namespace

void InstallReportTemplates()
{
    std::vector<std::string> names{"Reports.Ini"};
    TStringList templates;
    ListFiles(AppPath + "Reports\\", "RTM", &templates);
    for (int i = 0; i < templates.Count(); ++i) names.push_back(ExtractFileName(templates[i]));

    TextFileWriter log(DataPath + "Reports.Log", LineEnds::CrLf, TextFileWriter::Mode::Append);
    const TDateTime now = Now();
    const std::string stamp =
        "Date : " + DateToText(Variant::FromDateTime(now)) + ", Time : " + TimeToText(Variant::FromDateTime(now)) + " - ";

    for (const std::string& name : names) {
        const std::string source = AppPath + "Reports\\" + name;
        const std::string target = DataPath + "Reports\\" + name;
        if (!FileExists(target)) {
            CopyQuietly(source, target);
            log.WriteLine(stamp + "Report File : " + name + " Did Not Exist In The Data Directory (" + DataPath +
                          "Reports) It Was Created By " + CurrentUserName);
            continue;
        }
        bool older = false;
        if (!Older(target, source, older)) {
            log.WriteLine(stamp + "Failed To Read Date Of Report File : " + name);
        } else if (older) {
            CopyQuietly(source, target);
            log.WriteLine(stamp + "Report File : " + name + " Was Out Of Date In The Data Directory (" + DataPath +
                          "Reports) It Was Copied By " + CurrentUserName);
        }
    }

    const std::string shipped = AppPath + "Report.Dat";
    const std::string shippedCopy = AppPath + "Reports\\Report.Dat";
    const std::string database = AppPath + "Reports\\Report.Mdb";
    if (!FileExists(database) || !FileExists(shippedCopy)) {
        CopyQuietly(shipped, database);
        CopyQuietly(shipped, shippedCopy);
        log.WriteLine(stamp + "Report.Mdb Did Not Exist In User " + CurrentUserName + " Reports Directory");
    } else {
        bool older = false;
        if (!Older(shippedCopy, shipped, older)) {
            log.WriteLine(stamp + "Failed To Read Date Of Report.Dat");
        } else if (older) {
            CopyQuietly(shipped, database);
            CopyQuietly(shipped, shippedCopy);
            log.WriteLine(stamp + "Report.Mdb In Report Directory Of User " + CurrentUserName +
                          " Was Out Of Date So Was Replaced");
        }
    }

    // A data folder that cannot take the log loses the log, not the start.
    try {
        log.Close();
    } catch (const EStreamError&) {
    }
}
