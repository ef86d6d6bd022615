// TStrings and TStringList: the list of text lines that the whole contact manager passes around.
// TStrings is the abstract face (the lines of a memo, the items of a combo box are TStrings too);
// TStringList holds its lines itself, can keep them sorted, and carries an object per line.
// Lookups ignore case, as the original's lists did. Indexes are 0-based; a bad one raises
// EStringListError. The objects of the lines are not owned by the list.
#pragma once

#include <string>
#include <vector>

#include "rtl/Object.h"

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TObject {
public:
    // The storage a concrete list provides.
    virtual int Count() const = 0;
    virtual const std::string& Get(int index) const = 0;
    virtual void Put(int index, const std::string& text) = 0;
    virtual TObject* GetObject(int index) const = 0;
    virtual void PutObject(int index, TObject* object) = 0;
    virtual void Insert(int index, const std::string& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    // Everything else is built on the storage.
    virtual int Add(const std::string& text);
    int AddObject(const std::string& text, TObject* object);
    void InsertObject(int index, const std::string& text, TObject* object);
    virtual int IndexOf(const std::string& text) const;
    int IndexOfName(const std::string& name) const;
    int IndexOfObject(const TObject* object) const;
    // Both go through Insert and Put, so a sorted list refuses them.
    void Move(int from, int to);
    void Exchange(int a, int b);
    void Assign(const TStrings& source);
    void AddStrings(const TStrings& source);
    bool Equals(const TStrings& other) const;

    const std::string& operator[](int index) const { return Get(index); }
    const std::string& Strings(int index) const { return Get(index); }
    TObject* Objects(int index) const { return GetObject(index); }

    // Lines joined with CR LF (each line ends with one); setting splits on CR LF, LF or CR, and a
    // line end at the very end adds no empty line.
    std::string Text() const;
    void SetText(const std::string& text);
    // Comma-separated; items holding blanks, commas or quotes are in double quotes with the quotes
    // inside doubled. Setting splits on commas and on blanks outside quotes.
    std::string CommaText() const;
    void SetCommaText(const std::string& text);

    // name=value lines. Names compare as lines do (without case); setting an empty value removes
    // the line.
    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    std::string Values(const std::string& name) const;
    virtual void SetValue(const std::string& name, const std::string& value);

    // The file's lines (a UTF-8 byte-order mark is dropped); saving writes Text and replaces the
    // file only once it is complete. Raise EFOpenError and EFCreateError.
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

    // Brackets a batch of changes; a list that shows its lines redraws once, at the end.
    void BeginUpdate();
    void EndUpdate();

protected:
    // How lines compare in lookups: without case here; TStringList can be told to heed case.
    virtual int CompareStrings(const std::string& a, const std::string& b) const;
    // Called when the first BeginUpdate starts a batch (true) and the last EndUpdate ends it (false).
    virtual void SetUpdateState(bool /*updating*/) {}
    int updateCount_ = 0;
};

class TStringList : public TStrings {
public:
    TStringList() = default;
    TStringList(const TStringList& other);
    TStringList& operator=(const TStringList& other);

    int Count() const override { return static_cast<int>(lines_.size()); }
    const std::string& Get(int index) const override;
    void Put(int index, const std::string& text) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override { lines_.clear(); }

    // In a sorted list Add puts the line in its place; a duplicate is ignored (the index of the
    // line already there is returned), accepted, or raises EStringListError, as Duplicates says.
    // Insert and Put raise on a sorted list.
    int Add(const std::string& text) override;
    int IndexOf(const std::string& text) const override;
    // In a sorted list: true when found; `index` is where the text is or would go.
    bool Find(const std::string& text, int& index) const;
    void Sort();

    bool Sorted() const { return sorted_; }
    void SetSorted(bool sorted);
    TDuplicates Duplicates() const { return duplicates_; }
    void SetDuplicates(TDuplicates duplicates) { duplicates_ = duplicates; }
    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool caseSensitive);
    void SetValue(const std::string& name, const std::string& value) override;

protected:
    int CompareStrings(const std::string& a, const std::string& b) const override;

private:
    void CheckIndex(int index) const;
    struct Line {
        std::string text;
        TObject* object = nullptr;
    };
    std::vector<Line> lines_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    TDuplicates duplicates_ = TDuplicates::dupIgnore;
};
