/*
 * Turns a picture's enum value into its name, its resource path and its decoded pixmap. The value
 * indexes both the table of names and files and a cache of equal length. pixmap() decodes into a
 * slot on the first request and serves later ones from it, until the application's end empties the
 * cache.
 */
#include "pictures.h"

#include <QCoreApplication>

#include <array>
#include <optional>

namespace pictures {
namespace {

struct Entry {
    const char* name;
    const char* file;
};

// Row order is the lookup key: value 2 reads the embroidered_map row.
constexpr std::array<Entry, 9> entries{{
    {"open_books", "open_books.jpg"},
    {"graduate_baby", "graduate_baby.jpg"},
    {"embroidered_map", "embroidered_map.jpg"},
    {"scroll_quill", "scroll_quill.jpg"},
    {"professor", "professor.bmp"},
    {"owl_teacher", "owl_teacher.jpg"},
    {"pencils", "pencils.gif"},
    {"reading_goose", "reading_goose.gif"},
    {"books_apple", "books_apple.jpg"},
}};

std::array<std::optional<QPixmap>, entries.size()>& decoded()
{
    static std::array<std::optional<QPixmap>, entries.size()> store;
    // Initialised once, so repeated calls register a single clean-up.
    static const bool releasedAtExit = [] {
        // Pixmaps go before the application that made them.
        qAddPostRoutine([] { store.fill(std::nullopt); });
        return true;
    }();
    Q_UNUSED(releasedAtExit);
    return store;
}

} // namespace

QString name(page::Picture picture)
{
    return QString::fromLatin1(entries[static_cast<std::size_t>(picture)].name);
}

QString resourcePath(page::Picture picture)
{
    return QStringLiteral(":/pictures/") + QString::fromLatin1(entries[static_cast<std::size_t>(picture)].file);
}

QPixmap pixmap(page::Picture picture)
{
    auto& slot = decoded()[static_cast<std::size_t>(picture)];
    // A failed load stores a null pixmap, which still fills the slot, so it is not retried.
    if (!slot)
        slot = QPixmap(resourcePath(picture));
    return *slot;
}

} // namespace pictures
