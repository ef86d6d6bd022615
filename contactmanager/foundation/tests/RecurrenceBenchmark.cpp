// What expanding a busy diary costs: 2,000 recurring rules of every form, begun over the past ten
// years, some without end, some ending after a count or on a date, with a few hundred deleted
// occurrences, expanded over one year - the walk alone, and ExpandRecurringAppointments with its
// selections and lists; and the slot finder's one day at a time.
// Run a release build:  ninja -C build/release recurrence_benchmark && build/release/bin/recurrence_benchmark
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bde/DBTables.h"
#include "foundation/Conversions.h"
#include "foundation/DatabaseRoutines.h"
#include "foundation/Globals.h"
#include "foundation/RecurringAppointments.h"
#include "foundation/Schema.h"
#include "rtl/DateTime.h"
#include "rtl/SysUtils.h"

namespace {

// Rules is the number of Recurr_Head rows. The loop below deals them out by i % 7 over seven rule
// shapes, so each shape gets 285 or 286 rules.
constexpr int Rules = 2000;
// Exclusions is the number of Not_Recurring_On rows. Each one names a head id from 1 to Rules and
// a day in 2026, so one head may get the same day twice.
constexpr int Exclusions = 300;

// The Recurr_Week column names, Monday first, in the same order as rule.Weekdays.
const char* const Weekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const char* const Months[] = {"January", "February", "March",     "April",   "May",      "June",
                              "July",    "August",   "September", "October", "November", "December"};
const char* const Periods[] = {"First", "Second", "Third", "Fourth", "Last"};
// Only five Frequency texts are used. Period and Frequency are drawn for every rule, but only the
// 'M' and 'Y' rows write them.
const char* const Frequencies[] = {"Day", "Weekday", "Weekend Day", "Monday", "Friday"};

// DateText renders a day serial in the current date format. TheDiary sets that format to
// dd/MM/yyyy before any row is written, so every stored date text is day-first.
std::string DateText(int day) { return DateToText(Variant::FromDateTime(day)); }

// The rule rows with their patterns, as the database holds them and as the walk sees them.
struct Diary {
    std::vector<RecurrenceRuleRow> rules;
    std::vector<RecurrenceSeries> series;
};

// TheDiary builds the database and the in-memory diary once, inside a function-local static. Every
// benchmark calls it before its timed loop, so the setup cost never falls inside the measured
// loop.
const Diary& TheDiary()
{
    static const Diary diary = [] {
        // These globals are set before any row is written. CurrentUserId 3 is the owner written on
        // every head, and it is the "U3" diary that the expansion benchmarks ask for.
        SetDateFormat("dd/MM/yyyy");
        CurrentUserId = 3;
        CurrentUserName = "BENCH";
        DatabaseName = "Main";
        // Made first and so removed last, after the database has closed.
        static const struct Folder {
            // mkdtemp rewrites the trailing XXXXXX in place, so path must be a writable buffer;
            // data() gives a non-const pointer since C++17.
            std::string path = (std::filesystem::temp_directory_path() / "recurrence-benchmark-XXXXXX").string();
            Folder() { if (!mkdtemp(path.data())) std::abort(); }
            ~Folder() { std::filesystem::remove_all(path); }
        } folder;
        const std::string file = folder.path + "/Marnova.MDB";
        CreateSchemaDatabase(file, SchemaScript(SchemaOf::MainDatabase));
        // The database is static so it stays open after the lambda returns, because
        // ExpandRecurringAppointments reads "Main" in the timed loops.
        static TDatabase database("Main");
        database.Params.Add("DATABASE NAME=" + file);
        database.Open();
        // All 2,300 inserts run in one transaction, which is committed only after the exclusions.
        database.StartTransaction();

        Diary result;
        // The seed is fixed, so every run builds the same diary and timings from run to run
        // compare like with like.
        std::mt19937 random(2000);
        // between(low, high) includes both ends.
        const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        // Today is a fixed date rather than the clock, so the series line up with the 2026 range
        // the benchmarks expand.
        const int today = static_cast<int>(EncodeDate(2026, 1, 1));
        for (int i = 0; i < Rules; ++i) {
            RecurrenceRuleRow rule;
            switch (i % 7) {
            case 0: rule.Table = 'D', rule.RecurrDays = between(1, 5); break;
            case 1: rule.Table = 'D', rule.EveryWeekday = true; break;
            case 2:
                rule.Table = 'W', rule.RecurrWeeks = between(1, 3);
                // Each weekday is taken with one chance in three. Day i % 5 is always taken as
                // well, and it is one of Monday to Friday, so no weekly rule is left without a
                // weekday.
                for (int d = 0; d < 7; ++d) rule.Weekdays[d] = between(0, 2) == 0 || d == i % 5;
                break;
            case 3:
            case 4:
                // Shape 3 gets a day of the month from 1 to 31. Shape 4 keeps day 0, so its row is
                // read by its Period and Frequency.
                rule.Table = 'M', rule.RecurrDay = i % 7 == 3 ? between(1, 31) : 0;
                rule.RecurrMonth = rule.NoMonths = between(1, 3);
                break;
            default:
                // Shape 5 names an Every_Month, the date form. Shape 6 leaves it empty and relies
                // on Month with Period and Frequency.
                rule.Table = 'Y', rule.EveryMonth = i % 7 == 5 ? Months[between(0, 11)] : "";
                rule.EveryMonthDay = between(1, 31), rule.Month = Months[between(0, 11)];
                break;
            }
            rule.Period = Periods[between(0, 4)];
            rule.Frequency = Frequencies[between(0, 4)];

            RecurrenceSeries series;
            // The first day falls anywhere in the ten years before today.
            series.FirstDay = today - between(0, 3650);
            // ending picks one of three cases: 0 never ends, 1 ends after a count, 2 ends on a
            // date.
            const int ending = between(0, 2);
            // For a counted series, LastDay is the day of the Count-th occurrence, taken from
            // NthDay the same way the rule editor stores End_Date.
            if (ending == 1) series.Count = between(1, 99), series.LastDay = PatternOf(rule).NthDay(series.FirstDay, series.Count);
            // A dated end falls from 200 days before today to 900 days after. So some series are
            // over before 2026, some end inside it, and some run past it.
            if (ending == 2) series.LastDay = today + between(-200, 900);

            ClearFieldList();
            AddStrField("Record_Type", "U");
            AddNumField("User_Detail_ID", CurrentUserId);
            AddDateField("Start_Date", DateText(series.FirstDay));
            AddBoolField("Never_End", ending == 0);
            AddNumField("End_After_Occurrences", series.Count);
            // A never-ending head writes no End_Date, so that column is left Null.
            if (ending != 0) AddDateField("End_Date", DateText(series.LastDay));
            // The start is a quarter hour from 00:00 to 20:00 and the end is one hour later. The
            // latest end is therefore 21:00, so the hour never passes 24.
            const int minute = between(0, 20 * 4) * 15;
            AddStrField("Start_Time", ZeroPad(minute / 60, 2) + ":" + ZeroPad(minute % 60, 2));
            AddStrField("End_Time", ZeroPad(minute / 60 + 1, 2) + ":" + ZeroPad(minute % 60, 2));
            AddStrField("Description", "Rule " + IntToStr(i));
            InsertRecord("Recurr_Head");

            ClearFieldList();
            // The child row is linked to the head through the key of the insert just made, so this
            // must run after the head's InsertRecord and before any other insert.
            AddNumField("Recurr_Head_ID", GetLastInsertKey());
            switch (rule.Table) {
            case 'D':
                AddNumField("Recurr_Days", rule.RecurrDays);
                AddBoolField("Every_Weekday", rule.EveryWeekday);
                InsertRecord("Recurr_Day");
                break;
            case 'W':
                AddNumField("Recurr_Weeks", rule.RecurrWeeks);
                for (int d = 0; d < 7; ++d) AddBoolField(Weekdays[d], rule.Weekdays[d]);
                InsertRecord("Recurr_Week");
                break;
            case 'M':
                AddNumField("Recurr_Day", rule.RecurrDay);
                AddNumField("Recurr_Month", rule.RecurrMonth);
                AddNumField("No_Months", rule.NoMonths);
                AddStrField("Period", rule.Period);
                AddStrField("Frequency", rule.Frequency);
                InsertRecord("Recurr_Month");
                break;
            default:
                AddStrField("Every_Month", rule.EveryMonth);
                AddNumField("Every_Month_Day", rule.EveryMonthDay);
                AddStrField("Period", rule.Period);
                AddStrField("Frequency", rule.Frequency);
                AddStrField("Month", rule.Month);
                InsertRecord("Recurr_Year");
                break;
            }
            result.rules.push_back(rule);
            result.series.push_back(series);
        }
        for (int i = 0; i < Exclusions; ++i) {
            ClearFieldList();
            AddNumField("Recurr_Head_ID", between(1, Rules));
            AddDateField("Non_Rec_Date", DateText(today + between(0, 364)));
            InsertRecord("Not_Recurring_On");
        }
        database.Commit();
        return result;
    }();
    return diary;
}

// WalkOneYear times only the pattern walk. The patterns are built outside the loop, and no
// database is touched while timing.
void WalkOneYear(benchmark::State& state)
{
    const Diary& diary = TheDiary();
    std::vector<RecurrencePattern> patterns;
    for (const RecurrenceRuleRow& rule : diary.rules) patterns.push_back(PatternOf(rule));
    const int first = static_cast<int>(EncodeDate(2026, 1, 1)), last = static_cast<int>(EncodeDate(2026, 12, 31));
    std::vector<int> days;
    for (auto _ : state) {
        // clear() keeps the vector's capacity, so after the first iteration the walk measures
        // appends without reallocation.
        days.clear();
        for (std::size_t i = 0; i < patterns.size(); ++i) patterns[i].AppendDays(diary.series[i], first, last, days);
        // DoNotOptimize keeps the compiler from discarding days as an unused result.
        benchmark::DoNotOptimize(days.data());
    }
    // The counter records how many days the last iteration produced.
    state.counters["occurrences"] = static_cast<double>(days.size());
}
BENCHMARK(WalkOneYear)->Unit(benchmark::kMillisecond);

void ExpandOneYear(benchmark::State& state)
{
    // TheDiary is called only for its side effect of building and filling the database.
    TheDiary();
    // "U3" is record type U with CurrentUserId 3, the owner of every head in the diary.
    for (auto _ : state) ExpandRecurringAppointments("U3", "01/01/2026", "31/12/2026", true);
    // The counter shows how many entries RecurringOccurrences holds after the last timed call.
    state.counters["occurrences"] = RecurringOccurrences.Count();
}
BENCHMARK(ExpandOneYear)->Unit(benchmark::kMillisecond);

// The meeting slot finder: one person, one day.
void ExpandOneDay(benchmark::State& state)
{
    TheDiary();
    // The first and last day are the same, so this measures the fixed cost of one expansion rather
    // than the walk.
    for (auto _ : state) ExpandRecurringAppointments("U3", "15/06/2026", "15/06/2026", true);
    state.counters["occurrences"] = RecurringOccurrences.Count();
}
BENCHMARK(ExpandOneDay)->Unit(benchmark::kMillisecond);

}  // namespace
