#pragma once
#include <functional>
#include <vector>

namespace game {

// A list with a current index that wraps past either end; the floor cursor over a floor's rooms.
// The stored index may hold any value: it is brought into range only when it is read, and the
// wrap is a single step (past the end reads as 0, below 0 as the last element), not a modulo.
template <class T>
class CyclicList : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  // Called with the new current element whenever the index is written.
  std::function<void(const T&)> ValueChangeDelegate;
  int _currentIndex = 0;

  int CurrentIndex() {
    int n = static_cast<int>(this->size());
    if (_currentIndex > n - 1) {
      _currentIndex = 0;
    } else if (_currentIndex < 0) {
      _currentIndex = n - 1;
    }
    return _currentIndex;
  }
  void CurrentIndex(int value) {
    _currentIndex = value;
    if (ValueChangeDelegate) {
      T now = Current();  // a copy: the delegate may refill the list
      ValueChangeDelegate(now);
    }
  }

  // The element at the current index. Reading an empty list is a caller's mistake; it yields a
  // default element rather than reading past the storage.
  const T& Current() {
    int i = CurrentIndex();
    if (i < 0 || i >= static_cast<int>(this->size())) {
      static const T none{};
      return none;
    }
    return (*this)[static_cast<size_t>(i)];
  }

  void MoveNext() { CurrentIndex(CurrentIndex() + 1); }
  void MovePrevious() { CurrentIndex(CurrentIndex() - 1); }
  // Step without telling the delegate.
  const T& MoveNextReturn() {
    ++_currentIndex;
    return Current();
  }
  const T& MovePreviousReturn() {
    --_currentIndex;
    return Current();
  }
};

}  // namespace game
