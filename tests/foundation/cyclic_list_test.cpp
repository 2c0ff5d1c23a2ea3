/*
 * Checks a list whose index wraps around at both ends. Writing the index stores it raw and reading
 * it brings it into range, while the moves differ in whether they tell the delegate.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/cyclic_list.hpp"

namespace game {
namespace {

CyclicList<std::string> Rooms() { return CyclicList<std::string>{"bg03", "bg04", "bg05"}; }

TEST(CyclicList, ReadBringsTheIndexIntoRangeInOneStep) {
  struct Case {
    int written;
    int stored;  // before the read
    int read;
  };
  // Out of range does not mean modulo: with three rooms 7 reads as 0, not 1, and -5 reads as 2,
  // the last room. The read also stores the corrected index.
  for (auto c : {Case{7, 7, 0}, Case{10, 10, 0}, Case{3, 3, 0}, Case{-5, -5, 2}, Case{-1, -1, 2}, Case{1, 1, 1}}) {
    auto list = Rooms();
    list.CurrentIndex(c.written);
    EXPECT_EQ(list._currentIndex, c.stored) << c.written;
    EXPECT_EQ(list.CurrentIndex(), c.read) << c.written;
    EXPECT_EQ(list._currentIndex, c.read) << c.written;
  }
}

TEST(CyclicList, MovesTellTheDelegate) {
  auto list = Rooms();
  std::vector<std::string> told;
  list.ValueChangeDelegate = [&](const std::string& room) { told.push_back(room); };
  // Writing the index tells the delegate as well, which is why bg05 comes first in the list.
  list.CurrentIndex(2);
  list.MoveNext();
  EXPECT_EQ(list.CurrentIndex(), 0);
  list.MovePrevious();
  EXPECT_EQ(list.CurrentIndex(), 2);
  EXPECT_EQ(told, (std::vector<std::string>{"bg05", "bg03", "bg05"}));
}

TEST(CyclicList, ReturningMovesSkipTheDelegate) {
  auto list = Rooms();
  int calls = 0;
  list.CurrentIndex(2);
  // Attached after the index is written, so the count covers the two moves alone.
  list.ValueChangeDelegate = [&](const std::string&) { ++calls; };
  EXPECT_EQ(list.MoveNextReturn(), "bg03");
  EXPECT_EQ(list.MovePreviousReturn(), "bg05");
  EXPECT_EQ(calls, 0);
}

TEST(CyclicList, OneRoomStaysPut) {
  CyclicList<std::string> onsen{"bg10"};
  onsen.MoveNext();
  EXPECT_EQ(onsen.Current(), "bg10");
  onsen.MovePrevious();
  onsen.MovePrevious();
  EXPECT_EQ(onsen.Current(), "bg10");
}

TEST(CyclicList, DelegateMayRefillTheList) {
  auto list = Rooms();
  list.ValueChangeDelegate = [&](const std::string& room) {
    // The callback empties the list that is calling it, and the room it was given must still be
    // readable afterwards.
    list.clear();
    EXPECT_EQ(room, "bg04");
  };
  list.CurrentIndex(1);
  EXPECT_EQ(list.Current(), "");  // empty list reads as a blank element, not past the storage
}

}  // namespace
}  // namespace game
