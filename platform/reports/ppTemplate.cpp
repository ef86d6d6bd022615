// Report templates: the XML format of ppTemplate.h read with pugixml. A file is read and checked
// whole into a plain description first; only a description without faults replaces the report's
// design, so a bad file never leaves half a report behind.
#include "reports/ppTemplate.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <locale>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "bde/DBTables.h"
#include "reports/ppBand.h"
#include "reports/ppDBPipeline.h"
#include "reports/ppDBText.h"
#include "reports/ppJITPipeline.h"
#include "reports/ppLabel.h"
#include "reports/ppLine.h"
#include "reports/ppReport.h"
#include "reports/ppSystemVariable.h"
#include "reports/ppVariable.h"
#include "rtl/SysUtils.h"
#include "vcl/Colors.h"
#include "win/Files.h"

namespace {

// A pipeline over one table of a named database, read in the template's order.
class TppTablePipeline : public TppDBPipeline {
public:
    // The pipeline reads through its own query and data source. The source is bound to the query
    // before it becomes the pipeline's data source.
    TppTablePipeline(TComponent* owner, std::string database, std::string table, std::vector<std::string> order)
        : TppDBPipeline(owner), database_(std::move(database)), table_(std::move(table)), order_(std::move(order))
    {
        source_.SetDataSet(&query_);
        SetDataSource(&source_);
    }

    // Rebuilds the statement every time the pipeline opens. An unconnected database raises
    // EReportError before the query is touched.
    void Open() override
    {
        if (!FindDatabase(database_))
            throw EReportError("The report reads the database \"" + database_ + "\", which is not connected");
        // The query may still be open from an earlier run, so it is closed before its SQL is
        // replaced.
        query_.Close();
        query_.DatabaseName = database_;
        query_.SQL.Clear();
        // The table and order names go straight into the statement. Reader's PlainName lets
        // through only letters, digits and underscores.
        query_.SQL.Add("Select * From " + table_);
        if (!order_.empty()) {
            std::string order;
            // Commas go only between fields. For example, {"Name", "City"} gives "Order By Name,
            // City".
            for (const std::string& field : order_) order += (order.empty() ? "" : ", ") + field;
            query_.SQL.Add("Order By " + order);
        }
        // The base class opens last, so it runs the statement just built.
        TppDBPipeline::Open();
    }

private:
    std::string database_;
    std::string table_;
    std::vector<std::string> order_;
    // source_ points at query_, and both live exactly as long as the pipeline.
    TQuery query_;
    TDataSource source_;
};

// ---- The description a file is read into ----

struct FontDesign {
    std::optional<std::string> name;
    std::optional<int> size;
    std::optional<TFontStyles> style;
    std::optional<TColor> color;
};

// ReadComponent casts the position of the element name in its word list straight to this enum, so
// the two orders must match.
enum class ComponentKind { Label, DBText, Variable, SystemVariable, Line };

struct ComponentDesign {
    ComponentKind kind = ComponentKind::Label;
    std::string name;
    // These are millimetres. ReadComponent gives a line a width and height of 0 instead of 30 by
    // 5.
    double left = 0, top = 0, width = 30, height = 5;
    bool visible = true;
    FontDesign font;
    TAlignment alignment = taLeftJustify;
    std::string text;      // a label's caption, a variable's expression
    std::string pipeline;  // a data field's
    std::string field;
    // Used by dbtext, variable and systemvariable. It stays empty for labels and lines.
    std::string format;
    TppVarType varType = vtPrintDateTime;
    TppLinePosition position = lpTop;
    double weight = 0.75;
    TColor color = clBlack;
};

struct BandDesign {
    double height = 0;
    std::vector<ComponentDesign> components;
};

// Only jit pipelines use initial, count and fields. Only table pipelines use database, table and
// order.
struct PipelineDesign {
    std::string name;
    bool jit = false;
    std::string database, table;
    std::vector<std::string> order;
    int initial = 0;
    int count = 99999999;
    std::vector<TppField> fields;
};

struct ReportDesign {
    std::string paperName = "A4";
    // ReadReport sets both or neither.
    std::optional<double> paperWidth, paperHeight;
    TPrinterOrientation orientation = poPortrait;
    // Margins in the order left, top, right, bottom.
    double margins[4] = {6.35, 6.35, 6.35, 6.35};
    std::string document = "Report";
    FontDesign font;
    // When empty, the report gets no pipeline of its own.
    std::string pipeline;
    std::vector<PipelineDesign> pipelines;
    BandDesign header, detail, footer;
};

// ---- Reading ----

class Reader {
public:
    // source_ only names the text in error messages.
    explicit Reader(std::string source) : source_(std::move(source)) {}

    // Parses the XML, reads the root's attributes, then each child element. Everything is checked
    // before Build runs. The report is only read here, to resolve pipeline names.
    ReportDesign Read(const std::string& text, TppReport& report)
    {
        pugi::xml_document document;
        const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
        // The message gives pugixml's description and the byte offset where parsing stopped.
        if (!parsed) Fail(std::string(parsed.description()) + " at offset " + IntToStr(parsed.offset));
        const pugi::xml_node root = document.child("report");
        if (!root) Fail("it has no <report> element");
        ReportDesign design;
        ReadReport(root, design);
        // Text and other non-element nodes are skipped. Pipelines and bands may come in any order.
        // A second <header> overwrites the first one's height and adds its components to the same
        // band.
        for (const pugi::xml_node& node : root.children()) {
            if (node.type() != pugi::node_element) continue;
            const std::string element = node.name();
            if (element == "pipeline") design.pipelines.push_back(ReadPipeline(node));
            else if (element == "header") ReadBand(node, design.header);
            else if (element == "detail") ReadBand(node, design.detail);
            else if (element == "footer") ReadBand(node, design.footer);
            else Fail("unknown element <" + element + ">", node);
        }
        // References are checked only after the whole file is read, so a component may name a
        // pipeline declared later.
        CheckReferences(design, report);
        return design;
    }

private:
    // Always throws. For example, with source "a.xml" and an element <x>, the message reads: The
    // report template "a.xml" cannot be loaded: unknown element <x> (in <x>). With the default
    // empty node, no location is added.
    [[noreturn]] void Fail(const std::string& what, const pugi::xml_node& node = {}) const
    {
        std::string where;
        if (node) where = " (in <" + std::string(node.name()) + ">)";
        throw EReportError("The report template \"" + source_ + "\" cannot be loaded: " + what + where);
    }

    // Attribute names must match exactly, case included. Attribute values elsewhere are matched
    // with SameText, which ignores case.
    void CheckAttributes(const pugi::xml_node& node, std::initializer_list<const char*> known) const
    {
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            bool found = false;
            for (const char* name : known) found = found || std::string(attribute.name()) == name;
            if (!found) Fail("unknown attribute \"" + std::string(attribute.name()) + "\"", node);
        }
    }

    // A missing attribute gives `otherwise`. A present but empty or malformed one fails, since
    // ReadNumber rejects empty text.
    double Number(const pugi::xml_node& node, const char* name, double otherwise) const
    {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return otherwise;
        const std::string text = Trim(attribute.value());
        double value = 0;
        if (!ReadNumber(text, value)) Fail("\"" + std::string(name) + "\" is not a number: \"" + text + "\"", node);
        return value;
    }

    // A decimal number with a point, whatever the locale, and nothing after it.
    static bool ReadNumber(const std::string& text, double& value)
    {
        std::istringstream stream(text);
        stream.imbue(std::locale::classic());
        // eof() demands that the whole text was consumed. "12.5mm" fails, and so does "1,5",
        // because reading stops at the comma. Infinity and NaN fail isfinite.
        return !text.empty() && (stream >> value) && stream.eof() && std::isfinite(value);
    }

    // A missing attribute gives `otherwise`. A present one must convert as a whole number, or
    // loading fails.
    int Integer(const pugi::xml_node& node, const char* name, int otherwise) const
    {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return otherwise;
        int value = 0;
        if (!TryStrToInt(Trim(attribute.value()), value))
            Fail("\"" + std::string(name) + "\" is not a whole number: \"" + attribute.value() + "\"", node);
        return value;
    }

    // Accepts true or false in any case, or 1 or 0. Anything else fails, including an empty value.
    bool Flag(const pugi::xml_node& node, const char* name, bool otherwise) const
    {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return otherwise;
        const std::string text = attribute.value();
        if (SameText(text, "true") || text == "1") return true;
        if (SameText(text, "false") || text == "0") return false;
        Fail("\"" + std::string(name) + "\" is neither true nor false: \"" + text + "\"", node);
    }

    // One of the words, by its index; `otherwise` when the attribute is missing.
    int Choice(const pugi::xml_node& node, const char* name, std::initializer_list<const char*> words,
               int otherwise) const
    {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) return otherwise;
        // Matching ignores case. For example, {"portrait", "landscape"} with "Landscape" gives 1.
        // An unknown word fails rather than falling back to `otherwise`.
        int index = 0;
        for (const char* word : words) {
            if (SameText(word, attribute.value())) return index;
            ++index;
        }
        Fail("\"" + std::string(name) + "\" cannot be \"" + attribute.value() + "\"", node);
    }

    // Table and field names go into a statement: only plain names pass.
    std::string PlainName(const pugi::xml_node& node, const char* name, const std::string& text) const
    {
        // The first character must not be a digit, and every character must be a letter, digit or
        // underscore. "Company_Name" passes, while "2nd" and "Company Name" fail. Empty text fails
        // too, so a pipeline must have a name.
        const std::string value = Trim(text);
        bool plain = !value.empty() && !std::isdigit(static_cast<unsigned char>(value[0]));
        for (char c : value) plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
        if (!plain) Fail("\"" + std::string(name) + "\" is not a plain name: \"" + value + "\"", node);
        return value;
    }

    FontDesign ReadFont(const pugi::xml_node& node) const
    {
        FontDesign font;
        if (const auto a = node.attribute("font")) font.name = a.value();
        // The default of 10 is never used here, because the attribute is known to be present.
        if (node.attribute("size")) font.size = Integer(node, "size", 10);
        if (const auto a = node.attribute("style")) {
            TFontStyles style;
            // For example, "bold, italic" includes two styles. An empty style attribute gives an
            // empty set rather than a failure.
            for (const std::string& word : Split(a.value())) {
                const int index = Choice(word, {"bold", "italic", "underline", "strikeout"});
                if (index < 0) Fail("\"style\" cannot be \"" + word + "\"", node);
                style.Include(static_cast<TFontStyle>(index));
            }
            font.style = style;
        }
        if (const auto a = node.attribute("color")) font.color = Colour(node, a.value());
        return font;
    }

    // A conversion failure from StringToColor becomes a template error. The message quotes the
    // text as written, before trimming.
    TColor Colour(const pugi::xml_node& node, const std::string& text) const
    {
        try {
            return StringToColor(Trim(text));
        } catch (const EConvertError&) {
            Fail("\"color\" is no colour: \"" + text + "\"", node);
        }
    }

    static std::vector<std::string> Split(const std::string& list)
    {
        std::vector<std::string> words;
        std::string word;
        // The appended comma flushes the last word. Empty entries are dropped, so "a,,b," gives
        // {"a", "b"}.
        for (char c : list + ",") {
            if (c == ',') {
                if (!Trim(word).empty()) words.push_back(Trim(word));
                word.clear();
            } else {
                word += c;
            }
        }
        return words;
    }

    // Returns -1 on no match. Each caller decides how to report it.
    static int Choice(const std::string& word, std::initializer_list<const char*> words)
    {
        int index = 0;
        for (const char* candidate : words) {
            if (SameText(candidate, word)) return index;
            ++index;
        }
        return -1;
    }

    void ReadReport(const pugi::xml_node& root, ReportDesign& design) const
    {
        CheckAttributes(root, {"paper", "paperwidth", "paperheight", "orientation", "margins", "document", "font",
                               "size", "style", "color", "pipeline"});
        if (const auto a = root.attribute("paper")) {
            double width = 0, height = 0;
            // The name is only checked to be known paper. PaperSizeOf's width and height are not
            // kept.
            if (!PaperSizeOf(a.value(), width, height)) Fail("unknown paper \"" + std::string(a.value()) + "\"", root);
            design.paperName = a.value();
        }
        if (root.attribute("paperwidth") || root.attribute("paperheight")) {
            // If only one of the two is given, the other reads as 0 and the check below fails.
            design.paperWidth = Number(root, "paperwidth", 0);
            design.paperHeight = Number(root, "paperheight", 0);
            if (*design.paperWidth <= 0 || *design.paperHeight <= 0) Fail("a paper needs a width and a height", root);
        }
        // A missing orientation gives index 0, which is portrait.
        design.orientation = Choice(root, "orientation", {"portrait", "landscape"}, 0) == 1 ? poLandscape : poPortrait;
        if (const auto a = root.attribute("margins")) {
            std::vector<double> values;
            std::string word;
            // Values may be separated by spaces, commas or both, and the appended space flushes
            // the last one. "6.35" becomes four equal margins. "10, 5" gives two values and fails,
            // as does any negative value.
            for (char c : std::string(a.value()) + " ") {
                if (c == ' ' || c == ',') {
                    if (!word.empty()) {
                        double value = 0;
                        if (!ReadNumber(word, value) || value < 0) Fail("\"margins\" holds \"" + word + "\"", root);
                        values.push_back(value);
                    }
                    word.clear();
                } else {
                    word += c;
                }
            }
            if (values.size() == 1) values.assign(4, values[0]);
            if (values.size() != 4) Fail("\"margins\" takes one value or four", root);
            std::copy(values.begin(), values.end(), design.margins);
        }
        if (const auto a = root.attribute("document")) design.document = a.value();
        design.font = ReadFont(root);
        // A missing attribute reads as the empty string, meaning no report pipeline.
        design.pipeline = root.attribute("pipeline").value();
    }

    PipelineDesign ReadPipeline(const pugi::xml_node& node) const
    {
        CheckAttributes(node, {"name", "kind", "database", "table", "order", "initial", "count"});
        PipelineDesign design;
        design.name = PlainName(node, "name", node.attribute("name").value());
        // A missing kind gives index 0, which is a table pipeline.
        design.jit = Choice(node, "kind", {"table", "jit"}, 0) == 1;
        if (design.jit) {
            design.initial = Integer(node, "initial", 0);
            design.count = Integer(node, "count", 99999999);
            // Only <field> children are read. Other children of a jit pipeline are ignored. A
            // database, table or order given on a jit pipeline passes CheckAttributes but is never
            // read.
            for (const pugi::xml_node& field : node.children("field")) {
                CheckAttributes(field, {"name", "type", "length", "width"});
                TppField entry;
                entry.FieldName = field.attribute("name").value();
                if (entry.FieldName.empty()) Fail("a field needs a name", field);
                // The word's position is cast straight to TppDataType. A missing type gives
                // string.
                entry.DataType = static_cast<TppDataType>(Choice(
                    field, "type",
                    {"string", "integer", "longint", "double", "boolean", "date", "time", "datetime", "memo"}, 0));
                entry.FieldLength = Integer(field, "length", 10);
                entry.DisplayWidth = Integer(field, "width", 10);
                design.fields.push_back(entry);
            }
            return design;
        }
        design.database = node.attribute("database").value();
        if (design.database.empty()) Fail("a table pipeline needs a database", node);
        design.table = PlainName(node, "table", node.attribute("table").value());
        // Each comma-separated order field must be a plain name of its own.
        for (const std::string& field : Split(node.attribute("order").value()))
            design.order.push_back(PlainName(node, "order", field));
        // Any child element or text fails for a table pipeline.
        if (node.first_child()) Fail("only a jit pipeline has fields", node);
        return design;
    }

    void ReadBand(const pugi::xml_node& node, BandDesign& band) const
    {
        CheckAttributes(node, {"height"});
        // A missing height gives 0, and the band then prints with no height.
        band.height = Number(node, "height", 0);
        if (band.height < 0) Fail("a band's height cannot be negative", node);
        for (const pugi::xml_node& child : node.children()) {
            if (child.type() != pugi::node_element) continue;
            // Every child element counts as a component. Unknown element names fail in
            // ReadComponent.
            band.components.push_back(ReadComponent(child));
        }
    }

    ComponentDesign ReadComponent(const pugi::xml_node& node) const
    {
        const std::string element = node.name();
        ComponentDesign design;
        const int kind = Choice(element, {"label", "dbtext", "variable", "systemvariable", "line"});
        if (kind < 0) Fail("unknown component <" + element + ">", node);
        design.kind = static_cast<ComponentKind>(kind);
        // The known attributes are the placement ones shared by all components, plus those of this
        // kind. Lines take position, weight and color. Every other kind takes the text attributes.
        const std::initializer_list<const char*> placed = {"name", "left", "top", "width", "height", "visible"};
        std::vector<const char*> known(placed);
        const auto add = [&known](std::initializer_list<const char*> more) { known.insert(known.end(), more); };
        if (design.kind == ComponentKind::Line) add({"position", "weight", "color"});
        else add({"font", "size", "style", "color", "align"});
        if (design.kind == ComponentKind::DBText) add({"pipeline", "field", "format"});
        if (design.kind == ComponentKind::Variable) add({"text", "format"});
        if (design.kind == ComponentKind::SystemVariable) add({"kind", "format"});
        for (const pugi::xml_attribute& attribute : node.attributes()) {
            bool found = false;
            for (const char* name : known) found = found || std::string(attribute.name()) == name;
            if (!found) Fail("unknown attribute \"" + std::string(attribute.name()) + "\"", node);
        }
        // Only a label may have content, and its text becomes the caption.
        if (design.kind != ComponentKind::Label && node.first_child()) Fail("only a label holds text", node);

        if (node.attribute("name")) design.name = PlainName(node, "name", node.attribute("name").value());
        design.left = Number(node, "left", 0);
        design.top = Number(node, "top", 0);
        design.width = Number(node, "width", design.kind == ComponentKind::Line ? 0 : 30);
        design.height = Number(node, "height", design.kind == ComponentKind::Line ? 0 : 5);
        if (design.width < 0 || design.height < 0) Fail("a component's size cannot be negative", node);
        design.visible = Flag(node, "visible", true);
        if (design.kind == ComponentKind::Line) {
            // The word's position is cast straight to TppLinePosition. A missing position gives
            // top.
            design.position = static_cast<TppLinePosition>(Choice(node, "position", {"top", "bottom", "left", "right"}, 0));
            design.weight = Number(node, "weight", 0.75);
            if (const auto a = node.attribute("color")) design.color = Colour(node, a.value());
            return design;
        }
        design.font = ReadFont(node);
        const int align = Choice(node, "align", {"left", "right", "center"}, 0);
        // A missing align gives index 0, which is left.
        design.alignment = align == 1 ? taRightJustify : align == 2 ? taCenter : taLeftJustify;
        // Read for every text kind. Labels cannot carry the attribute, so theirs stays empty.
        design.format = node.attribute("format").value();
        switch (design.kind) {
        case ComponentKind::Label: design.text = node.child_value(); break;
        case ComponentKind::Variable: design.text = node.attribute("text").value(); break;
        case ComponentKind::DBText:
            design.pipeline = node.attribute("pipeline").value();
            design.field = node.attribute("field").value();
            if (design.field.empty()) Fail("a dbtext needs a field", node);
            break;
        case ComponentKind::SystemVariable:
            // The word's position is cast straight to TppVarType. A missing kind gives
            // printdatetime.
            design.varType = static_cast<TppVarType>(Choice(
                node, "kind", {"printdatetime", "date", "time", "pageno", "pagecount", "pagenodesc"}, 0));
            break;
        default: break;
        }
        return design;
    }

    // Pipeline and component names share one namespace and are compared in upper case, so "plA"
    // and "PLA" clash. Unnamed entries are skipped. A pipeline counts as known if the template
    // declares it, or if it is a data pipeline the report's owner finds by that name.
    void CheckReferences(const ReportDesign& design, const TppReport& report) const
    {
        std::set<std::string> names;
        const auto claim = [&](const std::string& name) {
            if (name.empty()) return;
            if (!names.insert(UpperCase(name)).second) Fail("the name \"" + name + "\" is used twice");
        };
        std::set<std::string> pipelines;
        for (const PipelineDesign& pipeline : design.pipelines) {
            claim(pipeline.name);
            pipelines.insert(UpperCase(pipeline.name));
        }
        const auto known = [&](const std::string& name) {
            // The report's own pipelines go with its old design; only its owner's stay.
            return pipelines.count(UpperCase(name)) > 0 ||
                   (report.Owner() && dynamic_cast<TppDataPipeline*>(report.Owner()->FindComponent(name)));
        };
        if (!design.pipeline.empty() && !known(design.pipeline))
            Fail("the report's pipeline \"" + design.pipeline + "\" does not exist");
        for (const BandDesign* band : {&design.header, &design.detail, &design.footer}) {
            for (const ComponentDesign& component : band->components) {
                claim(component.name);
                // A dbtext without its own pipeline falls back to the report's pipeline. It fails
                // only when both are empty or name nothing known.
                const std::string& pipeline = component.pipeline.empty() ? design.pipeline : component.pipeline;
                if (component.kind == ComponentKind::DBText && (pipeline.empty() || !known(pipeline)))
                    Fail("the data field \"" + component.field + "\" names no pipeline that exists");
            }
        }
    }

    std::string source_;
};

// ---- Building the report from a description ----

void ApplyFont(TFont& font, const FontDesign& design)
{
    // Only settings the file gave change the font. Every other setting keeps its current value.
    if (design.name) font.SetName(*design.name);
    if (design.size) font.SetSize(*design.size);
    if (design.style) font.SetStyle(*design.style);
    if (design.color) font.SetColor(*design.color);
}

TppComponent* MakeComponent(TppReport& report, const ComponentDesign& design, const ReportDesign& reportDesign)
{
    TppComponent* made = nullptr;
    switch (design.kind) {
    case ComponentKind::Label: {
        // Every component is created with the report as its owner.
        auto* label = new TppLabel(&report);
        label->SetCaption(design.text);
        made = label;
        break;
    }
    case ComponentKind::DBText: {
        auto* text = new TppDBText(&report);
        // Uses the same fallback as CheckReferences: the component's own pipeline, else the
        // report's.
        text->SetDataPipeline(report.FindPipeline(design.pipeline.empty() ? reportDesign.pipeline : design.pipeline));
        text->SetDataField(design.field);
        text->SetDisplayFormat(design.format);
        made = text;
        break;
    }
    case ComponentKind::Variable: {
        auto* variable = new TppVariable(&report);
        variable->SetExpression(design.text);
        variable->SetDisplayFormat(design.format);
        made = variable;
        break;
    }
    case ComponentKind::SystemVariable: {
        auto* variable = new TppSystemVariable(&report);
        variable->SetVarType(design.varType);
        variable->SetDisplayFormat(design.format);
        made = variable;
        break;
    }
    case ComponentKind::Line: {
        auto* line = new TppLine(&report);
        line->SetPosition(design.position);
        line->SetWeight(design.weight);
        line->SetColor(design.color);
        made = line;
        break;
    }
    }
    if (!design.name.empty()) made->SetName(design.name);
    made->SetBounds(design.left, design.top, design.width, design.height);
    made->SetVisible(design.visible);
    // Only text components take fonts and alignment. The report's defaults go on first, then the
    // component's own settings, so the component wins.
    if (auto* text = dynamic_cast<TppCustomText*>(made)) {
        ApplyFont(*text->Font(), reportDesign.font);
        ApplyFont(*text->Font(), design.font);
        text->SetAlignment(design.alignment);
    }
    return made;
}

void Build(TppReport& report, const ReportDesign& design)
{
    // The old design is cleared first, so nothing of it is left beside the new one.
    report.Clear();
    TppPrinterSetup& setup = report.PrinterSetup();
    setup.SetPaperName(design.paperName);
    // Set after the paper name, so when both are given the explicit size is applied last.
    if (design.paperWidth) setup.SetPaperSize(*design.paperWidth, *design.paperHeight);
    setup.SetOrientation(design.orientation);
    setup.MarginLeft = design.margins[0];
    setup.MarginTop = design.margins[1];
    setup.MarginRight = design.margins[2];
    setup.MarginBottom = design.margins[3];
    setup.DocumentName = design.document;
    // Pipelines are created before any component, so FindPipeline can find them below.
    for (const PipelineDesign& pipelineDesign : design.pipelines) {
        TppDataPipeline* pipeline = nullptr;
        if (pipelineDesign.jit) {
            auto* jit = new TppJITPipeline(&report);
            jit->SetInitialIndex(pipelineDesign.initial);
            jit->SetRecordCount(pipelineDesign.count);
            for (const TppField& field : pipelineDesign.fields)
                jit->DefineField(field.FieldName, field.DataType, field.FieldLength, field.DisplayWidth);
            pipeline = jit;
        } else {
            pipeline = new TppTablePipeline(&report, pipelineDesign.database, pipelineDesign.table, pipelineDesign.order);
        }
        pipeline->SetName(pipelineDesign.name);
    }
    if (!design.pipeline.empty()) report.SetDataPipeline(report.FindPipeline(design.pipeline));
    const std::pair<TppBand*, const BandDesign*> bands[] = {
        {report.HeaderBand(), &design.header}, {report.DetailBand(), &design.detail}, {report.FooterBand(), &design.footer}};
    // Every band gets its height, even with no element in the file, in which case it is 0 with no
    // components.
    for (const auto& [band, bandDesign] : bands) {
        band->SetHeight(bandDesign->height);
        // Components are added in file order.
        for (const ComponentDesign& component : bandDesign->components)
            MakeComponent(report, component, design)->SetBand(band);
    }
}

}  // namespace

// A read failure of type EStreamError becomes EReportError naming the file, and the report is left
// as it was.
void TppTemplate::LoadFromFile()
{
    std::string text;
    try {
        text = ReadFileBytes(fileName_);
    } catch (const EStreamError&) {
        throw EReportError("The report template \"" + fileName_ + "\" cannot be read");
    }
    LoadFromText(text, fileName_);
}

// Read throws before Build runs, so a faulty template leaves the report untouched. report_ must
// not be null.
void TppTemplate::LoadFromText(const std::string& text, const std::string& source)
{
    const ReportDesign design = Reader(source).Read(text, *report_);
    Build(*report_, design);
}
