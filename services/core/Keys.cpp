/*
 * Issues, finds and revokes random keys, and hashes passwords, all by way of PBKDF2 with SHA-256.
 * IssueKey alone returns a key in the clear; a lookup digests the key it is given and searches for
 * the result, which works only because equal keys give equal digests.
 */
#include "core/Keys.h"

#include "core/Database.h"
#include "engine/formats/Crypto.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace services
{
namespace
{

constexpr std::size_t kKeyBytes = 16;
constexpr int kKeysPerOwner = 64;
// Not stored with a hash: after a change here, passwords hashed earlier no longer match.
constexpr int kPasswordRounds = 100'000;

std::string RandomText()
{
    return engine::Crypto::ToHex(engine::Crypto::RandomBytes(kKeyBytes));
}

std::string Derive(std::string_view secret, std::string_view salt, int rounds)
{
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    if (!PKCS5_PBKDF2_HMAC(secret.data(), static_cast<int>(secret.size()),
                           reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                           EVP_sha256(), SHA256_DIGEST_LENGTH, reinterpret_cast<unsigned char*>(digest.data())))
        throw std::runtime_error("cannot derive a digest");
    return engine::Crypto::ToHex(digest);
}

// A key is random, so it needs neither salt nor stretching.
std::string DigestOf(std::string_view key)
{
    return Derive(key, "", 1);
}

} // namespace

std::string IssueKey(Database& database, KeyKind kind, std::int64_t owner)
{
    const std::string key = RandomText();
    database.Execute("INSERT INTO keys VALUES (?, ?, ?)", {DigestOf(key), static_cast<int>(kind), owner});
    // Skips the owner's 64 newest keys of this kind and deletes the rest, as LIMIT -1 sets no
    // limit. The 65th key thus pushes out the oldest.
    database.Execute("DELETE FROM keys WHERE rowid IN "
                     "(SELECT rowid FROM keys WHERE kind = ? AND owner = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                     {static_cast<int>(kind), owner, kKeysPerOwner});
    return key;
}

std::optional<std::int64_t> FindKeyOwner(Database& database, KeyKind kind, std::string_view key)
{
    return database.Integer("SELECT owner FROM keys WHERE digest = ? AND kind = ?",
                            {DigestOf(key), static_cast<int>(kind)});
}

void RevokeKeys(Database& database, KeyKind kind, std::int64_t owner)
{
    database.Execute("DELETE FROM keys WHERE kind = ? AND owner = ?", {static_cast<int>(kind), owner});
}

std::string HashPassword(std::string_view password)
{
    const std::string salt = RandomText();
    // 32 hex digits of salt, then 64 of digest. The salt goes into the derivation as hex text, not
    // as raw bytes.
    return salt + Derive(password, salt, kPasswordRounds);
}

bool IsPassword(std::string_view password, std::string_view hash)
{
    // A hash that is too short, even an empty one, does not throw here; it merely fails the
    // comparison.
    const std::string salt(hash.substr(0, 2 * kKeyBytes));
    return hash == salt + Derive(password, salt, kPasswordRounds);
}

} // namespace services
