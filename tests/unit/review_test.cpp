// The review deck and the statistics: the boxes and their intervals, the ids that survive
// a reordered bank, and the two files, which must come back whole or be set aside whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "content/poem_bank.h"
#include "content/portrait_bank.h"
#include "content/typed_bank.h"
#include "review/deck.h"
#include "review/learning.h"
#include "review/questions.h"
#include "runtime/ini.h"
#include "support.h"

namespace {

using namespace lq;

// Dates are whole numbers in year, month, day order, while day numbers run on without gaps, so one
// day later is plain addition and only date_of_day has to know about month lengths.
TEST(ReviewCalendar, DatesAndDays) {
  struct Case {
    long long date;
    bool valid;
  };
  // The refused dates each break one rule: 2023 is no leap year, April has 30 days, month 13 and
  // day 0 do not exist, and 2100 divides by 100 but not by 400, which is why 20000229 stands and
  // 21000229 does not.
  const Case cases[] = {{20270101, true},  {20240229, true},  {20230229, false}, {20270431, false},
                        {20271300, false}, {20270100, false}, {1, false},        {-20270101, false},
                        {99991231, true},  {18991231, false}, {21000229, false}, {20000229, true}};
  for (const Case& c : cases) EXPECT_EQ(valid_date(c.date), c.valid) << c.date;
  // Across a month, a year and a leap day.
  EXPECT_EQ(date_of_day(day_of_date(20270131) + 1), 20270201);
  EXPECT_EQ(date_of_day(day_of_date(20261231) + 1), 20270101);
  EXPECT_EQ(date_of_day(day_of_date(20280228) + 1), 20280229);
  // 2026 has no leap day, so the two New Years lie exactly 365 day numbers apart.
  EXPECT_EQ(day_of_date(20270101) - day_of_date(20260101), 365);
  // This reads the machine's clock, so only the form of the date can be checked, not its value.
  EXPECT_TRUE(valid_date(local_date()));
}

TEST(ReviewDeck, BoxesMoveUpByTheirIntervalsAndLearnAfterTheFifth) {
  ReviewDeck deck;
  // The deck works in day numbers, not in dates, so the intervals below can be added directly.
  int today = day_of_date(20270101);
  deck.miss("poem-1", today);
  ASSERT_EQ(deck.size(), 1);
  EXPECT_EQ(deck.due_count(today), 1) << "a miss is due the same day";
  // Box 1 → 2 → 3 → 4 → 5: due after 1, 3, 7 and 21 days, each counted from the answer.
  const int intervals[] = {1, 3, 7, 21};
  // Step 0 takes the card from box 1 to box 2, due after 1 day; step 3 takes it to box 5, due
  // after 21. Moving today on to the due day before the next answer is what shows that an interval
  // counts from the answer: the four steps cover 32 days in all.
  for (int step = 0; step < 4; ++step) {
    EXPECT_EQ(deck.answer("poem-1", true, today), ReviewMove::Up);
    EXPECT_EQ(deck.find("poem-1")->box, step + 2);
    EXPECT_EQ(deck.find("poem-1")->due, today + intervals[step]);
    EXPECT_EQ(deck.due_count(today + intervals[step] - 1), 0) << "not due the day before";
    today += intervals[step];
    EXPECT_EQ(deck.due_count(today), 1);
  }
  // The four loop steps left the card in box 5, due today, so this right answer is the fifth, and
  // it has no higher box to go to.
  EXPECT_EQ(deck.answer("poem-1", true, today), ReviewMove::Learned);
  EXPECT_EQ(deck.learned_count(), 1);
  EXPECT_EQ(deck.size(), 1) << "a learned card stays in the deck";
  EXPECT_EQ(deck.due_count(today + 1000), 0) << "and is never due again";
  // -1 means that no card is waiting, although the deck still holds the learned one.
  EXPECT_EQ(deck.next_due(today), -1);
  // Missed again in play: back to box 1, due today, no longer learned.
  deck.miss("poem-1", today + 5);
  // The miss finds the learned card under its id and resets it, so the deck needs no second card
  // for the same question.
  EXPECT_EQ(deck.find("poem-1")->box, 1);
  EXPECT_EQ(deck.learned_count(), 0);
  EXPECT_EQ(deck.due_count(today + 5), 1);
}

TEST(ReviewDeck, AWrongReviewGoesBackToBoxOneAndTheOldestComesFirst) {
  ReviewDeck deck;
  int d = day_of_date(20270301);
  deck.miss("a", d);
  deck.miss("b", d - 3);
  deck.miss("c", d - 1);
  deck.answer("a", true, d);  // box 2, due d + 1
  // Cards come in the order of their due days, not the order they were missed in: b is due at d -
  // 3 and c at d - 1. The right answer has moved a to d + 1, so it is not in the list for d.
  EXPECT_EQ(deck.due(d, 10), (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(deck.due(d + 1, 10), (std::vector<std::string>{"b", "c", "a"}));
  EXPECT_EQ(deck.due(d + 1, 2), (std::vector<std::string>{"b", "c"})) << "at most the limit";
  // A wrong answer leaves the card due on the day of the review itself, with no interval added, so
  // it can be asked again the same day.
  EXPECT_EQ(deck.answer("a", false, d + 1), ReviewMove::BackToBox1);
  EXPECT_EQ(deck.find("a")->box, 1);
  EXPECT_EQ(deck.find("a")->due, d + 1);
  // The answer is the later of the earliest due day and the day asked about. With b earliest at d
  // - 3, asking from d - 10 gives d - 3, and asking from d + 5 gives d + 5.
  EXPECT_EQ(deck.next_due(d - 10), d - 3);
  EXPECT_EQ(deck.next_due(d + 5), d + 5) << "overdue is due today";
  // Answering an id the deck does not hold changes nothing. The count of 3 below also proves that
  // no card was made for it.
  EXPECT_EQ(deck.answer("nothing", true, d), ReviewMove::None);
  deck.miss("b", d);
  EXPECT_EQ(deck.size(), 3) << "a card is in the deck once";
}

TEST(ReviewQuestions, EveryQuestionHasAnIdOfItsOwnThatNamesItBack) {
  std::set<std::string> ids;
  int questions = 0;
  for (const PoemLevel& level : poem_bank())
    for (size_t i = 0; i < level.items.size(); ++i, ++questions) {
      std::string id = question_id(level.items[i]);
      // Searching backwards from position 0 can match only at the very start, so this tests the
      // prefix.
      EXPECT_EQ(id.rfind("poem-", 0), 0u);
      ids.insert(id);
      const BankQuestion* q = find_bank_question(id);
      ASSERT_NE(q, nullptr);
      // Addresses are compared, not texts: the lookup must lead to the very item in the bank, so
      // two items with equal text could not pass for each other.
      EXPECT_EQ(q->poem, &level.items[i]);
      // The level is given by its own number, but the item by its index from 0.
      EXPECT_EQ(bank_question(Mode::Poem, level.level, int(i)), q);
      EXPECT_FALSE(question_writer(*q).empty());
    }
  for (const TypedLevel& level : typed_bank())
    for (size_t i = 0; i < level.items.size(); ++i, ++questions) {
      ids.insert(question_id(level.items[i]));
      const BankQuestion* q = find_bank_question(question_id(level.items[i]));
      ASSERT_NE(q, nullptr);
      EXPECT_EQ(q->typed, &level.items[i]);
    }
  for (const PortraitLevel& level : portrait_bank())
    for (size_t i = 0; i < level.items.size(); ++i, ++questions) {
      ids.insert(question_id(level.items[i]));
      const BankQuestion* q = find_bank_question(question_id(level.items[i]));
      ASSERT_NE(q, nullptr);
      EXPECT_EQ(q->portrait, &level.items[i]);
      EXPECT_FALSE(question_writer(*q).empty());
    }
  // The set keeps equal ids once, so a single clash in any of the three banks, or between two of
  // them, leaves it smaller than the running count of questions.
  EXPECT_EQ(int(ids.size()), questions) << "no two questions share an id";
  // The id is the text's: the same text in another mode, or another text, is another id.
  EXPECT_NE(question_id(Mode::Poem, "x"), question_id(Mode::Typed, "x"));
  EXPECT_NE(question_id(Mode::Poem, "x"), question_id(Mode::Poem, "y"));
  EXPECT_EQ(find_bank_question(question_id(Mode::Poem, "a text no bank holds")), nullptr);
}

TEST(ReviewQuestions, TypedQuestionsCountAgainstTheWriterTheyAskFor) {
  struct Case {
    const char *answer, *note, *writer;
  };
  // In the first three rows the writer is the note's text before the bracket. Арина has the same
  // shape of name and years but gives none, so a name with years is not enough. Коктебель names a
  // poet later in its note, and Онегин has a writer's name and a year, yet neither counts.
  const Case cases[] = {
      {"Пушкин", "Александр Сергеевич Пушкин (1799–1837), автор «Капитанской дочки»",
       "Александр Сергеевич Пушкин"},
      {"Шекспир", "Уильям Шекспир (1564–1616), автор «Ромео и Джульетты»", "Уильям Шекспир"},
      {"Сервантес", "Мигель де Сервантес Сааведра (1547–1616), испанский писатель",
       "Мигель де Сервантес Сааведра"},
      {"Арина", "Арина Родионовна (1758–1828), няня Пушкина", ""},  // not a writer
      {"Коктебель", "Коктебель в Крыму; Дом поэта М. А. Волошина (1877–1932)", ""},
      {"рифма", "созвучие концов стихотворных строк", ""},
      {"Онегин", "Евгений Онегин, герой романа Пушкина (1833)", ""},
  };
  for (const Case& c : cases) {
    TypedItem item{"#?", c.answer, c.answer, c.note};
    BankQuestion q;
    q.mode = Mode::Typed;
    // The question only points at the item, so the item has to live until question_writer has run;
    // both last for one turn of the loop.
    q.typed = &item;
    EXPECT_EQ(question_writer(q), c.writer) << c.note;
  }
}

TEST(PlayStatsTest, RunsLevelsAndWriters) {
  PlayStats s;
  // Five of seven are right. The runs are 2 and then 3, so the best is 3, and the last wrong
  // answer leaves the current run at 0.
  const bool answers[] = {true, true, false, true, true, true, false};
  for (bool right : answers) s.count(Mode::Poem, 3, right, right ? "" : "Б");
  s.count(Mode::Poem, 4, false, "А");
  s.count(Mode::Poem, 4, false, "Б");
  // Were this counted, the totals below would be 10 and 6 and the run would be 1.
  s.count(Mode::Poem, 19, true, "");  // no such level: not counted
  // This is a reference into the statistics, so the completions recorded further down show through
  // it.
  const ModeStats& p = s.mode(Mode::Poem);
  EXPECT_EQ(p.total_answered(), 9);
  EXPECT_EQ(p.total_right(), 5);
  // Levels are numbered from 1 but stored from 0, so level 3 is at index 2.
  EXPECT_EQ(p.right[2], 5);
  EXPECT_EQ(p.best_streak, 3);
  EXPECT_EQ(p.run, 0);
  EXPECT_EQ(s.mode(Mode::Typed).total_answered(), 0);
  s.complete(Mode::Poem, 1);
  s.complete(Mode::Poem, 18);
  // Completing level 18 again adds nothing, which leaves levels 1 and 18.
  s.complete(Mode::Poem, 18);
  EXPECT_EQ(p.levels_completed(), 2);
  auto top = s.most_missed(5);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0].writer, "Б");
  // Misses of one writer add up across levels: two in level 3 and one in level 4 make 3 for Б,
  // which puts it ahead of А with 1.
  EXPECT_EQ(top[0].count, 3);
  EXPECT_EQ(top[1].count, 1);
}

// A deck and statistics written and read back, as a restart does.
TEST(LearningFiles, RoundTrip) {
  test::TempDir dir;
  IniStorage storage(dir.path());
  Learning learning;
  const PoemItem& poem = poem_bank()[0].items[0];
  const TypedItem& typed = typed_bank()[2].items[3];
  int today = day_of_date(20270610);
  learning.deck.miss(question_id(poem), today);
  learning.deck.miss(question_id(typed), today);
  // The right answer puts this card in box 2, due a day later, so the file has to carry two cards
  // in different states.
  learning.deck.answer(question_id(typed), true, today);
  learning.stats.count(Mode::Typed, 3, true, "");
  learning.stats.count(Mode::Typed, 3, false, "Лев Николаевич Толстой");
  learning.stats.complete(Mode::Portrait, 15);
  ASSERT_TRUE(save_learning(storage, learning));

  Learning back;
  load_learning(storage, back);
  // Comparing the written texts covers all that the files hold at once; the checks after it read
  // single values from the loaded objects.
  EXPECT_EQ(review_text(back.deck), review_text(learning.deck));
  EXPECT_EQ(stats_text(back.stats), stats_text(learning.stats));
  EXPECT_EQ(back.deck.find(question_id(typed))->box, 2);
  EXPECT_EQ(back.deck.find(question_id(typed))->due, today + 1);
  EXPECT_EQ(back.stats.mode(Mode::Typed).total_right(), 1);
  EXPECT_EQ(back.stats.most_missed(5).at(0).writer, "Лев Николаевич Толстой");
  EXPECT_EQ(back.stats.mode(Mode::Portrait).levels_completed(), 1);
  // Saving what was read changes nothing on disk.
  auto before = std::filesystem::last_write_time(dir.file(kReviewFile));
  EXPECT_TRUE(save_learning(storage, back));
  EXPECT_EQ(std::filesystem::last_write_time(dir.file(kReviewFile)), before);
}

TEST(LearningFiles, ACardWhoseQuestionIsGoneIsDroppedQuietly) {
  test::TempDir dir;
  IniStorage storage(dir.path());
  const std::string known = question_id(poem_bank()[1].items[2]);
  // The first card is well formed, but no bank holds its id. The second is known, but box 9 is
  // beyond the five boxes and month 13 is no month. The closing end repeats the count, so the file
  // itself is whole.
  dir.write(kReviewFile,
            "[REVIEW]\ncount=2\nid1=poem-00000000deadbeef\nbox1=3\ndue1=20270101\nlearned1=0\nid2=" + known +
                "\nbox2=9\ndue2=20271399\nlearned2=1\nend=2\n");
  Learning l;
  load_learning(storage, l);
  ASSERT_EQ(l.deck.size(), 1);
  // Out of range: box 1, due at once, not learned.
  EXPECT_EQ(l.deck.cards()[0].id, known);
  EXPECT_EQ(l.deck.cards()[0].box, 1);
  EXPECT_FALSE(l.deck.cards()[0].learned);
  // A day in 2000 lies long before any date in the file, so being due even then shows that the bad
  // date was not kept in some form.
  EXPECT_EQ(l.deck.due_count(day_of_date(20000101)), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("review.ini.bad"))) << "a dropped card is no damage";
}

// Garbage, a file cut short, one too big, a link: each is set aside as it is and reads as
// empty; a second damaged file does not take the first one's place.
TEST(LearningFiles, DamagedFilesAreSetAsideWhole) {
  Learning good;
  good.deck.miss(question_id(poem_bank()[0].items[1]), day_of_date(20270101));
  good.deck.miss(question_id(poem_bank()[0].items[2]), day_of_date(20270101));
  good.stats.count(Mode::Poem, 1, false, "Александр Сергеевич Пушкин");
  const std::string review = review_text(good.deck), stats = stats_text(good.stats);
  // The start is a well-formed empty deck and the rest is comment characters, as many as the cap
  // allows in all, so only the size can condemn it.
  const std::string big = "[REVIEW]\ncount=0\nend=0\n" + std::string(size_t(kLearningFileCap), ';');
  struct Case {
    const char* what;
    std::string review, stats;
  };
  // The garbage begins with a zero byte, so its length of 13 is given outright; without it the
  // string would end before its first byte. In the last row the closing number agrees with the
  // count while only one of the three cards is there, and in the statistics it disagrees with the
  // number of writers.
  const Case cases[] = {
      {"garbage", std::string("\x00\xff\xfe garbage \x01", 13), "PK\x03\x04 not an ini"},
      {"cut short", review.substr(0, review.size() - 4), stats.substr(0, stats.size() - 4)},
      {"cut mid-card", review.substr(0, review.size() / 2), stats.substr(0, stats.size() / 2)},
      {"too big", big, big},
      {"count and cards apart", "[REVIEW]\ncount=3\nid1=x\nend=3\n",
       "[STATS]\nwriters=2\nwriter1=А\nend=1\n"},
  };
  for (const Case& c : cases) {
    test::TempDir dir;
    IniStorage storage(dir.path());
    dir.write(kReviewFile, c.review);
    dir.write(kStatsFile, c.stats);
    Learning l;
    load_learning(storage, l);
    EXPECT_EQ(l.deck.size(), 0) << c.what;
    EXPECT_EQ(l.stats.mode(Mode::Poem).total_answered(), 0) << c.what;
    EXPECT_EQ(dir.read("review.ini.bad"), c.review) << c.what << ": kept untouched";
    EXPECT_EQ(dir.read("stats.ini.bad"), c.stats) << c.what;
    // The damaged file is moved, not copied, so its name is free for the next save.
    EXPECT_FALSE(std::filesystem::exists(dir.file(kReviewFile))) << c.what;
    // Play goes on and saves afresh; a second damaged file is kept beside the first.
    Learning fresh = good;  // a run of its own on this folder
    EXPECT_TRUE(save_learning(storage, fresh)) << c.what;
    Learning again;
    load_learning(storage, again);
    // Both cards of the good deck come back, so the file set aside earlier does not get in the way
    // of later loads.
    EXPECT_EQ(again.deck.size(), 2) << c.what;
    dir.write(kReviewFile, "junk");
    load_learning(storage, again);
    EXPECT_EQ(dir.read("review.ini.bad"), c.review) << c.what;
    EXPECT_EQ(dir.read("review.ini.bad2"), "junk") << c.what;
  }
  // A link is not followed: it is moved aside itself, and what it points at stays.
  test::TempDir dir;
  IniStorage storage(dir.path());
  dir.write("elsewhere.ini", review);
  // The target is a sound deck of two cards. Following the link would therefore give a size of 2,
  // and the 0 below shows that it was not read.
  std::filesystem::create_symlink(dir.file("elsewhere.ini"), dir.file(kReviewFile));
  Learning l;
  load_learning(storage, l);
  EXPECT_EQ(l.deck.size(), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("review.ini.bad")));
  Learning fresh = good;
  EXPECT_TRUE(save_learning(storage, fresh));
  EXPECT_EQ(dir.read("elsewhere.ini"), review);
  // An empty file is nothing to keep: it reads as empty and is written over.
  test::TempDir empty;
  IniStorage empty_storage(empty.path());
  empty.write(kStatsFile, "  \n");
  load_learning(empty_storage, l);
  EXPECT_FALSE(std::filesystem::exists(empty.file("stats.ini.bad")));
}

TEST(LearningFiles, HandEditedStatisticsReadSoundly) {
  test::TempDir dir;
  IniStorage storage(dir.path());
  // Each value is readable as text but impossible as a statistic: more right than answered, a
  // streak beyond both, a run and a miss count below zero, a word for a number.
  dir.write(kStatsFile,
            "[STATS]\npoem_level2_answered=10\npoem_level2_right=25\npoem_best_streak=99\npoem_run=-4\n"
            "typed_level1_answered=abc\nportrait_completed=999999999\nwriters=1\nwriter1=А. Б.\n"
            "writer1_misses=-3\nend=1\n");
  Learning l;
  load_learning(storage, l);
  const ModeStats& p = l.stats.mode(Mode::Poem);
  EXPECT_EQ(p.total_answered(), 10);
  EXPECT_EQ(p.total_right(), 10) << "no more right than answered";
  // The limits build on each other: right answers are first cut from 25 to the 10 answered, and
  // the streak of 99 is then held to those 10.
  EXPECT_EQ(p.best_streak, 10) << "no longer run than right answers";
  EXPECT_EQ(p.run, 0);
  EXPECT_EQ(l.stats.mode(Mode::Typed).total_answered(), 0);
  EXPECT_LE(l.stats.mode(Mode::Portrait).levels_completed(), 18);
  // A writer with -3 misses is left out altogether, not listed with 0.
  EXPECT_TRUE(l.stats.most_missed(5).empty());
}

// The phone may kill the game in the background at any moment: going there saves the deck
// and the statistics, as every screen end does.
TEST(LearningFiles, SavedWhenTheGameGoesToTheBackground) {
  test::GameFixture g;
  g.start();
  // This is the game's own object, not a copy, so what is changed here is what the game saves.
  Learning& l = g.world().context<Learning>();
  l.deck.miss(question_id(poem_bank()[2].items[4]), day_of_date(20270101));
  l.stats.count(Mode::Typed, 4, true, "");
  const std::string path = (std::filesystem::path(g.data_dir()) / kReviewFile).string();
  // The card must not be on disk yet; otherwise an earlier save could make the checks below pass.
  EXPECT_EQ(test::TempDir::read_file(path).find("count=1"), std::string::npos);
  g.world().send_to_background();
  // A fresh object is filled from the files, so its values can have come only from the save.
  Learning back;
  load_learning(g.world().storage(), back);
  EXPECT_EQ(back.deck.size(), 1);
  EXPECT_EQ(back.stats.mode(Mode::Typed).total_right(), 1);
}

}  // namespace
