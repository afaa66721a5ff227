// LIST<T>: a slot list that hands out stable slot indices and recycles freed slots once the
// fresh ones run out; live items are also reachable by position through an index of live slots
// rebuilt by GetCount after a change.
#pragma once

#include <functional>
#include <vector>

template <class T>
class LIST {
public:
    std::vector<bool> EmptyArray;  // per slot: free
    std::vector<T> Array;
    int ArraySize = 0;   // capacity
    int ArrayCount = 0;  // slots handed out so far
    std::vector<int> FreeArray;
    int FreeArraySize = 0;
    int FreeArrayCount = 0;
    std::vector<int> IndexArray;  // live slots, ascending
    bool IndexArrayFlag = false;  // IndexArray is current

    int Add(const T& obj) {
        const int index = GetIndex();
        EmptyArray[static_cast<std::size_t>(index)] = false;
        Array[static_cast<std::size_t>(index)] = obj;
        IndexArrayFlag = false;
        return index;
    }

    // Frees a used slot; the item stays where it was until the slot is handed out again.
    void Remove(int index) {
        if (index < 0 || index >= ArrayCount || EmptyArray[static_cast<std::size_t>(index)]) return;
        EmptyArray[static_cast<std::size_t>(index)] = true;
        if (FreeArrayCount >= FreeArraySize) {
            FreeArraySize = FreeArraySize * 2 + 1;
            FreeArray.resize(static_cast<std::size_t>(FreeArraySize));
        }
        FreeArray[static_cast<std::size_t>(FreeArrayCount++)] = index;
        IndexArrayFlag = false;
    }

    int GetCount() {
        const int count = ArrayCount - FreeArrayCount;
        if (!IndexArrayFlag && count > 0) {
            IndexArray.clear();
            for (int i = 0; i < ArrayCount; ++i)
                if (!EmptyArray[static_cast<std::size_t>(i)]) IndexArray.push_back(i);
            IndexArrayFlag = true;
        }
        return count;
    }

    // By position among the live items, as of the last GetCount.
    T& operator[](int position) { return Array[static_cast<std::size_t>(IndexArray[std::size_t(position)])]; }
    void RemoveIndex(int position) { Remove(IndexArray[static_cast<std::size_t>(position)]); }
    void Foreach(const std::function<void(T&)>& fn) {
        for (int slot : IndexArray)
            if (!EmptyArray[static_cast<std::size_t>(slot)]) fn(Array[static_cast<std::size_t>(slot)]);
    }

    // First used slot whose item satisfies the predicate, or -1.
    int Search(const std::function<bool(const T&)>& predicate) const {
        for (int i = 0; i < ArrayCount; ++i)
            if (!EmptyArray[static_cast<std::size_t>(i)] && predicate(Array[static_cast<std::size_t>(i)])) return i;
        return -1;
    }

    void RemoveAll() { *this = LIST(); }

private:
    int GetIndex() {
        if (ArrayCount < ArraySize) return ArrayCount++;
        if (FreeArrayCount > 0) return FreeArray[static_cast<std::size_t>(--FreeArrayCount)];
        ArraySize = ArraySize * 2 + 1;
        EmptyArray.resize(static_cast<std::size_t>(ArraySize), true);
        Array.resize(static_cast<std::size_t>(ArraySize));
        return ArrayCount++;
    }
};
