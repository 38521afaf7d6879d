#include "activities/planner/IcalFormat.h"

#include <libical/ical.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>

#include "activities/planner/PlannerTexts.h"
#include "activities/planner/RepeatStart.h"
#include "activities/planner/SlotEvent.h"

namespace planner {
namespace {

// All the repeating events of one file together never take more steps than
// this, so rules that repeat every day for centuries, or thousands of
// repeating events, cannot hold the import up for long.
constexpr long long kMostRepeatSteps = 400000;
// The planner's own properties: a slot's texts exactly as the page holds
// them, in double quotes so that leading blanks survive.
constexpr const char* kSlotTimeProperty = "X-QUILLORA-TIME";
constexpr const char* kSlotActivityProperty = "X-QUILLORA-ACTIVITY";
// Parsing the text is this share of reading it; working out the events the rest.
constexpr int kParsingShare = 60;
// An all-day event is entered on each day it covers, up to this many.
constexpr int kMostDaysOfOneEvent = 62;

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

struct IteratorFree {
  void operator()(icalrecur_iterator* i) const { icalrecur_iterator_free(i); }
};

void quietLibrary() {
  static const bool once = [] {
    icalerror_set_errors_are_fatal(0);
    return true;
  }();
  (void)once;
}

// The zone a property's TZID names: a VTIMEZONE of the file, else one the
// library knows by name. Null for none or an unknown one.
icaltimezone* zoneNamed(const char* tzid, icalcomponent* calendar) {
  if (tzid == nullptr) return nullptr;
  if (icaltimezone* own = icalcomponent_get_timezone(calendar, tzid)) return own;
  if (icaltimezone* known = icaltimezone_get_builtin_timezone(tzid)) return known;
  return icaltimezone_get_builtin_timezone_from_tzid(tzid);
}

const char* tzidOf(icalproperty* property) {
  icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
  return tzid != nullptr ? icalparameter_get_tzid(tzid) : nullptr;
}

// A time of a property given with a TZID, carrying its zone.
icaltimetype withZoneOf(icaltimetype time, icalproperty* property, icalcomponent* calendar) {
  if (time.is_date || icaltime_is_utc(time)) return time;
  if (icaltimezone* zone = zoneNamed(tzidOf(property), calendar)) time.zone = zone;
  return time;
}

Occurrence localOccurrence(const icaltimetype& time) {
  Occurrence when;
  if (time.is_date) {
    when.date = {time.year, time.month, time.day};
    return when;
  }
  if (time.zone == nullptr) {  // a floating time: already local
    when.date = {time.year, time.month, time.day};
    when.minutes = time.hour * 60 + time.minute;
    return when;
  }
  const std::time_t moment = icaltime_as_timet_with_zone(time, time.zone);
  std::tm local{};
  localtime_r(&moment, &local);
  when.date = {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  when.minutes = local.tm_hour * 60 + local.tm_min;
  return when;
}

// Key for matching exceptions and replaced dates with the dates of a rule.
std::pair<int, int> occurrenceKey(const Occurrence& when) {
  return {when.date.year * 10000 + when.date.month * 100 + when.date.day, when.minutes.value_or(-1)};
}

std::string repeatText(const icalrecurrencetype& rule) {
  static const std::map<icalrecurrencetype_frequency, std::pair<const char*, const char*>> kUnits = {
      {ICAL_DAILY_RECURRENCE, {"day", "days"}},
      {ICAL_WEEKLY_RECURRENCE, {"week", "weeks"}},
      {ICAL_MONTHLY_RECURRENCE, {"month", "months"}},
      {ICAL_YEARLY_RECURRENCE, {"year", "years"}},
  };
  const auto unit = kUnits.find(rule.freq);
  if (unit == kUnits.end()) return "repeating";
  std::string text = rule.interval > 1 ? "every " + std::to_string(rule.interval) + " " + unit->second.second
                                       : std::string("every ") + unit->second.first;
  if (rule.count > 0) {
    text += ", " + std::to_string(rule.count) + " times";
  } else if (!icaltime_is_null_time(rule.until)) {
    text += ", until " + dateCaption({rule.until.year, rule.until.month, rule.until.day});
  }
  return text;
}

// How many days an all-day event covers (DTEND is the day after its last).
int daysCovered(icalcomponent* event, const icaltimetype& start) {
  if (!start.is_date) return 1;
  const icaltimetype end = icalcomponent_get_dtend(event);
  if (icaltime_is_null_time(end) || !end.is_date) return 1;
  const long long days = (static_cast<long long>(icaltime_as_timet(end)) - icaltime_as_timet(start)) / 86400;
  return static_cast<int>(std::clamp<long long>(days, 1, kMostDaysOfOneEvent));
}

bool hasByParts(const icalrecurrencetype& rule) {
  for (const short* part : {rule.by_second, rule.by_minute, rule.by_hour, rule.by_day, rule.by_month_day,
                            rule.by_year_day, rule.by_week_no, rule.by_month, rule.by_set_pos}) {
    if (part[0] != ICAL_RECURRENCE_ARRAY_MAX) return true;
  }
  return false;
}

std::optional<RepeatUnit> unitOf(icalrecurrencetype_frequency frequency) {
  switch (frequency) {
    case ICAL_DAILY_RECURRENCE: return RepeatUnit::Day;
    case ICAL_WEEKLY_RECURRENCE: return RepeatUnit::Week;
    case ICAL_MONTHLY_RECURRENCE: return RepeatUnit::Month;
    case ICAL_YEARLY_RECURRENCE: return RepeatUnit::Year;
    default: return std::nullopt;
  }
}

// A quoted slot text of the planner's own properties, without its quotes.
std::optional<std::string> slotText(icalcomponent* event, const char* name) {
  for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p != nullptr;
       p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY)) {
    const char* propertyName = icalproperty_get_x_name(p);
    const char* value = icalproperty_get_x(p);
    if (propertyName == nullptr || value == nullptr || std::string(propertyName) != name) continue;
    std::string text = value;
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') return text.substr(1, text.size() - 2);
    return text;
  }
  return std::nullopt;
}

class EventReader {
 public:
  EventReader(icalcomponent* calendar, int firstYear, int lastYear, long long& stepsLeft)
      : calendar_(calendar), firstYear_(firstYear), lastYear_(lastYear), stepsLeft_(stepsLeft) {}

  // The dates that other events of the file replace (RECURRENCE-ID).
  void noteReplacement(icalcomponent* event) {
    icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY);
    const char* uid = icalcomponent_get_uid(event);
    if (id == nullptr || uid == nullptr) return;
    const icaltimetype when = withZoneOf(icalproperty_get_recurrenceid(id), id, calendar_);
    replaced_[uid].insert(occurrenceKey(localOccurrence(when)));
  }

  FoundEvent read(icalcomponent* event) {
    FoundEvent found;
    if (const char* summary = icalcomponent_get_summary(event)) found.summary = summary;

    if (icalproperty* error = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY)) {
      const char* text = icalproperty_get_xlicerror(error);
      found.problem = std::string("damaged lines in the file (") + (text != nullptr ? text : "unreadable") + ")";
      return found;
    }
    icalproperty* startProperty = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (startProperty == nullptr || icaltime_is_null_time(start)) {
      found.problem = "it has no start date";
      return found;
    }
    if (!dateExists({start.year, start.month, start.day})) {
      // Kept as written, so that the preview can show which date it was.
      found.start = Occurrence{{start.year, start.month, start.day},
                               start.is_date ? std::nullopt : std::optional<int>(start.hour * 60 + start.minute)};
      found.problem = "no such date";
      return found;
    }
    const Occurrence first = localOccurrence(start);
    found.start = first;  // for a zone it does not know, the time as written
    found.slotTime = slotText(event, kSlotTimeProperty);
    found.slotActivity = slotText(event, kSlotActivityProperty);
    if (const char* tzid = tzidOf(startProperty); tzid != nullptr && !start.is_date && start.zone == nullptr) {
      found.problem = std::string("unknown time zone \"") + tzid + "\"";
      return found;
    }
    if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED) {
      found.problem = "cancelled";
      return found;
    }

    const int days = daysCovered(event, start);
    icalproperty* ruleProperty = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    if (ruleProperty == nullptr) {
      addDays(found, first, days);
      return found;
    }
    const icalrecurrencetype rule = icalproperty_get_rrule(ruleProperty);
    if (rule.freq == ICAL_SECONDLY_RECURRENCE || rule.freq == ICAL_MINUTELY_RECURRENCE ||
        rule.freq == ICAL_HOURLY_RECURRENCE) {
      found.problem = "it repeats more than once a day";
      return found;
    }
    if (rule.freq == ICAL_NO_RECURRENCE) {
      found.problem = "its repeat rule cannot be read";
      return found;
    }
    found.repeats = repeatText(rule);
    expand(event, rule, start, days, found);
    return found;
  }

 private:
  bool inYears(const Occurrence& when) const { return when.date.year >= firstYear_ && when.date.year <= lastYear_; }

  void addDays(FoundEvent& found, const Occurrence& first, int days) {
    if (!dateExists(first.date)) return;  // an extra date (RDATE) no calendar has
    if (days <= 1) {
      if (inYears(first)) found.occurrences.push_back(first);
      return;
    }
    icaltimetype day = icaltime_null_date();
    day.year = first.date.year;
    day.month = first.date.month;
    day.day = first.date.day;
    for (int i = 0; i < days; ++i) {
      const Occurrence when{{day.year, day.month, day.day}, std::nullopt};
      if (!dateExists(when.date)) break;
      if (inYears(when)) found.occurrences.push_back(when);
      icaltime_adjust(&day, 1, 0, 0, 0);
    }
  }

  void expand(icalcomponent* event, const icalrecurrencetype& rule, const icaltimetype& start, int days,
              FoundEvent& found) {
    std::set<std::pair<int, int>> skipped;
    std::set<int> skippedDays;
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
      icaltimetype when = withZoneOf(icalproperty_get_exdate(p), p, calendar_);
      if (!when.is_date && when.zone == nullptr && !icaltime_is_utc(when)) when.zone = start.zone;
      const Occurrence local = localOccurrence(when);
      // An exception given as a date takes out that whole day.
      if (when.is_date) skippedDays.insert(occurrenceKey(local).first);
      skipped.insert(occurrenceKey(local));
    }
    if (const char* uid = icalcomponent_get_uid(event); uid != nullptr && replaced_.count(uid) != 0) {
      skipped.insert(replaced_[uid].begin(), replaced_[uid].end());
    }

    std::set<std::pair<int, int>> seen;
    auto take = [&](const Occurrence& when) {
      const auto key = occurrenceKey(when);
      if (skipped.count(key) != 0 || skippedDays.count(key.first) != 0 || !seen.insert(key).second) return;
      addDays(found, when, days);
    };

    icalrecurrencetype workingRule = rule;
    icaltimetype from = start;
    if (moveTowardsYears(workingRule, from)) {
      std::unique_ptr<icalrecur_iterator, IteratorFree> iterator(icalrecur_iterator_new(workingRule, from));
      if (iterator == nullptr) {
        found.problem = "its repeat rule cannot be read";
        return;
      }
      while (true) {
        if (stepsLeft_ <= 0) {
          found.occurrences.clear();
          found.problem = "the file's repeating events take too long to work out";
          return;
        }
        --stepsLeft_;
        icaltimetype next = icalrecur_iterator_next(iterator.get());
        if (icaltime_is_null_time(next)) break;
        next.zone = start.zone;
        next.is_date = start.is_date;
        const Occurrence when = localOccurrence(next);
        if (when.date.year > lastYear_) break;
        take(when);
      }
    }
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
      const icaldatetimeperiodtype extra = icalproperty_get_rdate(p);
      if (icaltime_is_null_time(extra.time)) continue;
      icaltimetype when = withZoneOf(extra.time, p, calendar_);
      if (!when.is_date && when.zone == nullptr && !icaltime_is_utc(when)) when.zone = start.zone;
      take(localOccurrence(when));
    }
    std::sort(found.occurrences.begin(), found.occurrences.end(),
              [](const Occurrence& a, const Occurrence& b) { return occurrenceKey(a) < occurrenceKey(b); });
  }

  // Moves the rule's start on by whole intervals to just before the years
  // read (a few days before, so that no time zone brings a date of the
  // moved start into them), and its COUNT down by the dates passed over
  // when each interval holds exactly one date. False when no date of the
  // rule is left.
  bool moveTowardsYears(icalrecurrencetype& rule, icaltimetype& start) const {
    const std::optional<RepeatUnit> unit = unitOf(rule.freq);
    if (!unit) return true;
    const bool counted = rule.count > 0;
    if (counted && (hasByParts(rule) || ((*unit == RepeatUnit::Month || *unit == RepeatUnit::Year) && start.day > 28))) {
      return true;  // which dates count cannot be told without stepping through them
    }
    const CalendarDate limit = dateOfDay(daysSinceEpoch({firstYear_, 1, 1}) - 3);
    const std::optional<MovedStart> moved =
        moveRepeatStart({start.year, start.month, start.day}, *unit, rule.interval, limit);
    if (!moved) return true;
    if (counted) {
      if (moved->intervals >= rule.count) return false;
      rule.count -= static_cast<int>(moved->intervals);
    }
    start.year = moved->date.year;
    start.month = moved->date.month;
    start.day = moved->date.day;
    return true;
  }

  icalcomponent* calendar_;
  int firstYear_;
  int lastYear_;
  long long& stepsLeft_;
  std::map<std::string, std::set<std::pair<int, int>>> replaced_;
};

std::vector<icalcomponent*> calendarsIn(icalcomponent* root) {
  std::vector<icalcomponent*> calendars;
  if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
    calendars.push_back(root);
  } else {
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c != nullptr;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT)) {
      calendars.push_back(c);
    }
  }
  return calendars;
}

std::vector<icalcomponent*> eventsIn(icalcomponent* calendar) {
  std::vector<icalcomponent*> events;
  for (icalcomponent* e = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); e != nullptr;
       e = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
    events.push_back(e);
  }
  return events;
}

// Hands the parser one line of the text at a time, as far as a stop allows,
// and reports how far it has come.
struct LineFeed {
  std::string_view text;
  std::size_t at = 0;
  WorkProgress* progress = nullptr;
  int reachedAtEnd = 0;
  bool stopped = false;

  static char* next(char* out, std::size_t size, void* data) {
    auto& feed = *static_cast<LineFeed*>(data);
    if (feed.at >= feed.text.size() || size < 2) return nullptr;
    if (stopRequested(feed.progress)) {
      feed.stopped = true;
      return nullptr;
    }
    const std::size_t lineEnd = feed.text.find('\n', feed.at);
    std::size_t length = (lineEnd == std::string_view::npos ? feed.text.size() : lineEnd + 1) - feed.at;
    length = std::min(length, size - 1);
    std::memcpy(out, feed.text.data() + feed.at, length);
    out[length] = '\0';
    feed.at += length;
    reachStep(feed.progress, 0, feed.reachedAtEnd, static_cast<long long>(feed.at),
              static_cast<long long>(feed.text.size()));
    return out;
  }
};

}  // namespace

FoundCalendar readIcalText(const std::string& text, int firstYear, int lastYear, WorkProgress* progress,
                           int reachedAtEnd) {
  quietLibrary();
  FoundCalendar result;
  const int parsed = reachedAtEnd * kParsingShare / 100;
  // The text up to a NUL byte, as the library reads C strings.
  LineFeed feed{std::string_view(text.c_str()), 0, progress, parsed};
  icalparser* parser = icalparser_new();
  icalparser_set_gen_data(parser, &feed);
  Component root(icalparser_parse(parser, &LineFeed::next));
  icalparser_free(parser);
  if (feed.stopped) {
    result.stopped = true;
    return result;
  }
  const std::vector<icalcomponent*> calendars = root ? calendarsIn(root.get()) : std::vector<icalcomponent*>{};
  if (calendars.empty()) {
    result.problem = "its parts do not open and close in order (BEGIN and END lines), so it cannot be read";
    return result;
  }
  std::vector<std::pair<icalcomponent*, std::vector<icalcomponent*>>> all;
  long long total = 0;
  for (icalcomponent* calendar : calendars) {
    all.emplace_back(calendar, eventsIn(calendar));
    total += static_cast<long long>(all.back().second.size());
  }
  long long stepsLeft = kMostRepeatSteps;
  long long done = 0;
  for (const auto& [calendar, events] : all) {
    EventReader reader(calendar, firstYear, lastYear, stepsLeft);
    for (icalcomponent* event : events) reader.noteReplacement(event);
    for (icalcomponent* event : events) {
      if (stopRequested(progress)) {
        result.stopped = true;
        return result;
      }
      result.events.push_back(reader.read(event));
      reachStep(progress, parsed, reachedAtEnd, ++done, total);
    }
  }
  reachStep(progress, parsed, reachedAtEnd, 1, 1);
  return result;
}

std::string eventId(const CalendarDate& date, int slot) {
  char id[64];
  std::snprintf(id, sizeof id, "quillora-planner-%04d%02d%02d-%02d", date.year, date.month, date.day, slot);
  return id;
}

std::string writeIcalText(const std::vector<ExportEvent>& events, long long stampUtc) {
  quietLibrary();
  icaltimezone* utc = icaltimezone_get_utc_timezone();
  Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Quillora//The Daily Planner//EN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  const icaltimetype stamp = icaltime_from_timet_with_zone(static_cast<std::time_t>(stampUtc), 0, utc);
  auto addSlotText = [](icalcomponent* event, const char* name, const std::string& text) {
    icalproperty* property = icalproperty_new_x(("\"" + text + "\"").c_str());
    icalproperty_set_x_name(property, name);
    icalcomponent_add_property(event, property);
  };

  for (const ExportEvent& entry : events) {
    const SlotEvent slot = slotAsEvent(entry.time, entry.activity);
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(event, icalproperty_new_uid(eventId(entry.date, entry.slot).c_str()));
    icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
    if (slot.minutes) {
      const std::time_t begins = slotMoment(entry.date, *slot.minutes);
      icalcomponent_add_property(event, icalproperty_new_dtstart(icaltime_from_timet_with_zone(begins, 0, utc)));
      icalcomponent_add_property(event,
                                 icalproperty_new_dtend(icaltime_from_timet_with_zone(begins + 3600, 0, utc)));
    } else {
      icaltimetype day = icaltime_null_date();
      day.year = entry.date.year;
      day.month = entry.date.month;
      day.day = entry.date.day;
      icaltimetype next = day;
      icaltime_adjust(&next, 1, 0, 0, 0);
      icalcomponent_add_property(event, icalproperty_new_dtstart(day));
      icalcomponent_add_property(event, icalproperty_new_dtend(next));
    }
    icalcomponent_add_property(event, icalproperty_new_summary(slot.summary.c_str()));
    addSlotText(event, kSlotTimeProperty, entry.time);
    addSlotText(event, kSlotActivityProperty, entry.activity);
    icalcomponent_add_component(calendar.get(), event);
  }
  char* written = icalcomponent_as_ical_string_r(calendar.get());
  std::string text = written != nullptr ? written : "";
  icalmemory_free_buffer(written);
  return text;
}

}  // namespace planner
