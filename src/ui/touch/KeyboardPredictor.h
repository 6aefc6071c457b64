#pragma once
// Word prediction of the on-screen keyboard. A fixed word list (icf.txt:
// "word,number" lines, a smaller number weighing more) and a user
// dictionary of how often the user typed each word (user_dictionary.json)
// feed a prefix tree whose every node keeps its five best words, so a
// suggestion costs one step per prefix character and a copy of at most
// five entries.
//
// Ranking: higher score (user count + static score, scores within 1e-6 are
// equal), then higher user count, then the word first in a case-insensitive
// comparison. Words and prefixes are normalised: characters at or below the
// space trimmed from both ends, then lower-cased.

#include <QHash>
#include <QString>

#include <array>
#include <memory>
#include <vector>

struct TPredictionEntry {
    QString Word;
    double StaticScore = 0;
    int UserCount = 0;
    bool Learned = false;
};

struct TPredictionSuggestion {
    QString Word;
    double Score = 0;
    int UserCount = 0;
};
using TPredictionSuggestions = std::vector<TPredictionSuggestion>;

class TKeyboardPredictor {
public:
    static constexpr int TopSize = 5;

    TKeyboardPredictor();
    // Saves the user dictionary (errors are not raised from here).
    ~TKeyboardPredictor();
    TKeyboardPredictor(const TKeyboardPredictor &) = delete;
    TKeyboardPredictor &operator=(const TKeyboardPredictor &) = delete;

    void Clear();
    // Clears, then reads the word list and the user dictionary; missing or
    // malformed content loads nothing and raises nothing.
    void LoadFromFiles(const QString &AIcfFileName, const QString &AUserDictionaryFileName);
    void LearnWord(const QString &AWord);
    TPredictionSuggestions Suggest(const QString &APrefix, int ALimit) const;
    // Writes every learned word with a count; nothing without a path.
    // File-system errors raise.
    void SaveUserDictionary() const;

    QString UserDictionaryPath() const { return FUserDictionaryPath; }
    bool Loaded() const { return FLoaded; }
    const std::vector<TPredictionEntry> &Entries() const { return FEntries; }

    static QString Normalize(const QString &pWord);
    // The user dictionary's text: compact JSON, ASCII only.
    QString UserDictionaryJson() const;

private:
    struct TTrieNode;
    struct TTrieChild {
        QChar Key;
        std::unique_ptr<TTrieNode> Node;
    };
    struct TTrieNode {
        std::vector<TTrieChild> FChildren;
        std::array<int, TopSize> FTop{-1, -1, -1, -1, -1};
        int FTopCount = 0;
        int FWordIndex = -1;
        TTrieNode *Child(QChar c, bool pCriar);
    };

    void LoadWordList(const QString &pFileName);
    void LoadUserDictionary(const QString &pFileName);
    // Entry of the normalised word, created when missing.
    int EntryOf(const QString &pWord, bool &pNova);
    void Insert(int pEntry);
    void UpdateTop(TTrieNode &pNode, int pEntry) const;
    bool RanksBefore(int a, int b) const;

    std::unique_ptr<TTrieNode> FRoot;
    std::vector<TPredictionEntry> FEntries;
    QHash<QString, int> FWordIndex;
    QString FUserDictionaryPath;
    bool FLoaded = false;
};
