/*
 * Puts small lists of letters and digits through each collection and reads them back as text, so
 * one string comparison shows both which items are left and their order. Most tests first bring a
 * collection to an edge, such as full, emptied or given a key twice, and then check that a refused
 * call changed nothing. Order matters within a test, since later expectations build on the state
 * left by earlier ones.
 */
#include <gtest/gtest.h>

#include "async/collections/bi_map.h"
#include "async/collections/buffer.h"
#include "async/collections/circular_buffer.h"
#include "async/collections/enumerable_additions.h"
#include "async/collections/key_value_pair_component.h"
#include "async/collections/queue_dictionary.h"

namespace halcyra::collections {
namespace {

// Walks the sequence with a range-for, so begin and end are tested along with the contents.
template <class Sequence>
std::string letters(const Sequence& sequence) {
    std::string text;
    for (const char letter : sequence) text += letter;
    return text;
}

TEST(BiMap, KeepsBothSidesInStep) {
    BiMap<int, int> map;
    map.add(1, 10);
    map.add(2, 20);
    EXPECT_THROW(map.add(3, 10), core::ArgumentError);
    // The refusal must come before either side is written: 10 already belongs to 1, and 3 must not
    // be left behind as half a pair.
    EXPECT_FALSE(map.hasKey(3));
    EXPECT_TRUE(map.removeFromSecondary(10));
    EXPECT_FALSE(map.removeFromPrimary(1) || map.tryGetFomPrimaryKey(1) || map.tryGetFomSecondaryKey(10));
    EXPECT_EQ(map.getFromSecondaryKey(20), 2);
}

TEST(Buffer, DropsItsOldestItem) {
    // A buffer of capacity 0 accepts every Add and stays empty.
    Buffer<char> three(3), none(0);
    for (const char letter : std::string("abcd")) {
        three.Add(letter);
        none.Add(letter);
    }
    EXPECT_EQ(letters(three) + letters(none), "bcd");
    EXPECT_THROW(three.RemoveAt(3), std::out_of_range);
}

TEST(CircularBuffer, ReadsFromFirstToLastAfterOverwritesAtEitherEnd) {
    CircularBuffer<char> ring(3);
    std::string overwritten;
    // The slots are places in the storage, not positions from the head. The letters a, b, c fill
    // slots 1, 2, 0, so d overwrites a in slot 1. At the head, x then takes slot 1 from d and y
    // takes slot 0 from c, which gives "1a1d0c".
    ring.OnItemOverwritten.add([&](int slot, char item) { overwritten += std::to_string(slot) + item; });
    for (const char letter : std::string("abcd")) ring.Add(letter);
    EXPECT_EQ(letters(ring), "bcd");
    EXPECT_EQ(ring.IndexOf('d'), ring.TailIndex());
    ring.AddToHead('x');
    ring.AddToHead('y');
    EXPECT_EQ(overwritten, "1a1d0c");

    std::string copy = "....";
    ring.CopyTo(copy, 1);
    EXPECT_EQ(copy, ".yxb");
    // From index 2 only two places are left for three items.
    EXPECT_THROW(ring.CopyTo(copy, 2), std::out_of_range);
    // Braces evaluate their items from left to right, so the removals run as written: b and y go,
    // then x is both head and tail.
    EXPECT_EQ((std::string{ring.RemoveTail(), ring.RemoveHead(), ring.Head(), ring.Tail(), ring.RemoveTail()}),
              "byxxx");
    EXPECT_THROW(ring.RemoveHead(), std::out_of_range);
    EXPECT_THROW(CircularBuffer<char>(0), core::ArgumentError);
}

TEST(Multimap, KeepsEmptiedKeysAndSharesNothingWithItsCopies) {
    Multimap<char, char> map;
    for (const char* pair : {"b1", "a2", "b3", "b1", "c4"}) map.add(pair[0], pair[1]);
    EXPECT_TRUE(map.remove('b', '1') && map.remove('c', '4'));
    // Asking for an unknown key must not create it, or z would turn up in the key set below.
    EXPECT_TRUE(map.get('z').empty());

    const SortedMultimap<char, char> sorted(map);
    map.clear();
    EXPECT_EQ(letters(sorted.getKeySet()), "abc");
    // Values come in key order: 2 for a, then 3 and 1 for b, since remove took the first of its
    // two 1s. The emptied c adds nothing but is still a key.
    EXPECT_EQ(letters(sorted.getAllValues()), "231");
}

TEST(QueueDictionary, MovesAKeyThatComesAgainToTheEndOrRefusesIt) {
    QueueDictionary<int, char> overwriting(true), strict(false);
    for (const int key : {1, 2}) overwriting.Enqueue(key, 'a');
    // Key 1 moves behind key 2, so the queue now holds 2 with 'a' and then 1 with 'b'.
    overwriting.Enqueue(1, 'b');
    EXPECT_THROW(overwriting.Get(3), std::out_of_range);
    EXPECT_EQ(overwriting.Dequeue(), 'a');
    EXPECT_EQ(overwriting.Dequeue(), 'b');
    // With nothing queued, Get gives an empty result for the same key that threw while there were
    // items.
    EXPECT_FALSE(overwriting.Dequeue() || overwriting.Get(3));

    strict.Enqueue(1, 'a');
    EXPECT_THROW(strict.Enqueue(1, 'b'), core::ArgumentError);
    EXPECT_EQ(strict.Remove(1), 'a');
    EXPECT_FALSE(strict.Dequeue());
}

TEST(EnumerableAdditions, ConcatReadsItsSequenceWhenItIsWalked) {
    std::string text;
    // The sequence refers to text instead of copying it, so text has to outlive it.
    const auto joined = EnumerableAdditions::concat(text, '!');
    EXPECT_EQ(letters(joined), "!");
    text = "ab";
    EXPECT_EQ(letters(joined), "ab!");
    EXPECT_EQ(letters(EnumerableAdditions::concat(EnumerableAdditions::singleton('a'), 'b')), "ab");
}

TEST(KeyValuePairComponent, ReadsTheLastValueOfANameAsTheTypeAskedFor) {
    KeyValuePairComponent pairs({._keys = {"n", "on", "n"}, ._values = {"1", "tRUE", "300"}});
    pairs.setItem("letter", "é");
    EXPECT_EQ(pairs.GetInt("n"), 300);
    EXPECT_TRUE(pairs.GetBool("on"));
    EXPECT_TRUE(pairs.GetChar("letter") == U'é');
    // Four pairs give three items, because n is counted once.
    EXPECT_EQ(std::distance(pairs.begin(), pairs.end()), 3);
    // 300 is above 255, the largest byte.
    EXPECT_THROW(pairs.GetByte("n"), core::FormatError);
    EXPECT_THROW(pairs.GetDouble("missing"), core::NullReferenceError);
    EXPECT_THROW(KeyValuePairComponent({._keys = {"n"}})["n"], std::out_of_range);
}

}  // namespace
}  // namespace halcyra::collections
