// TppTemplate: a report's design kept in a file of our own format, so that layouts can be added
// and changed without changing the program. LoadFromFile replaces the report's whole design with
// the file's. The format is XML, in millimetres and points:
//
//   <report paper="A4" orientation="portrait" margins="6.35" document="Company List"
//           font="Arial" size="10" pipeline="plCompany">
//     <pipeline name="plCompany" database="Reports" table="Company" order="Company_Name"/>
//     <pipeline name="plInfo" database="Reports" table="Report_Info"/>
//     <pipeline name="plGrid" kind="jit" initial="1">
//       <field name="Company Name" type="string" length="10" width="10"/>
//     </pipeline>
//     <header height="20">
//       <label left="0" top="0" width="120" height="7" size="14" style="bold">Company List</label>
//       <systemvariable left="120" top="0" width="77" height="5" align="right"
//                       kind="printdatetime" format="dd/mm/yyyy hh:nn:ss AM/PM"/>
//       <variable left="97" top="5" width="100" height="4" size="8" align="right"
//                 text="Report Requested By:- {plInfo.Full_Name}"/>
//       <line left="0" top="9" width="197.3" weight="0.75"/>
//     </header>
//     <detail height="5">
//       <dbtext left="0" top="0.5" width="80" height="4.5" pipeline="plCompany" field="Company_Name"/>
//     </detail>
//     <footer height="8"> ... <systemvariable kind="pagenodesc" .../> </footer>
//   </report>
//
// - report: paper by name ("A4", "Letter") or paperwidth and paperheight; orientation
//   "portrait" or "landscape"; margins as one value or four (left top right bottom); document (the
//   print job's name); font, size, style and color are every text's defaults; pipeline names the
//   pipeline of the detail band.
// - pipeline: over a table of a named database (database, table, order: fields separated by
//   commas; the rows are read as "Select * From table Order By order"), or kind="jit" with its
//   fields (type string, integer, longint, double, boolean, date, time, datetime or memo), the
//   first index (initial) and the record count (count) the program usually sets itself. Table and
//   field names are plain names (letters, digits, underscores): a template only ever reads.
// - header, detail, footer: height, and the components in the order they print.
// - Every component: name, left, top, width, height, visible. Texts: font, size, style ("bold",
//   "italic", "underline", "strikeout", joined by commas), color (a colour name such as "clRed"
//   or a number), align ("left", "right", "center"). label: its caption as element text. dbtext:
//   pipeline, field, format. variable: text (an expression, ppVariable.h), format. systemvariable:
//   kind ("printdatetime", "date", "time", "pageno", "pagecount", "pagenodesc"), format. line:
//   position ("top", "bottom", "left", "right"), weight in points, color.
//
// A file that is missing or does not follow the format raises EReportError naming the file and
// what is wrong, and leaves the report as it was.
#pragma once

#include <string>

class TppReport;

class TppTemplate {
public:
    explicit TppTemplate(TppReport* report) : report_(report) {}

    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName) { fileName_ = fileName; }
    void LoadFromFile();
    // The same from text (tests, built-in layouts); `source` names it in error messages.
    void LoadFromText(const std::string& text, const std::string& source);

private:
    TppReport* report_;
    std::string fileName_;
};
