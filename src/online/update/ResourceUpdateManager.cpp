/*
 * Brings downloaded data up to date in two stages, with a temporary folder between them.
 * CheckResourceUpdate compares the server's configuration with the record of installed files and
 * lists those that differ. StartUpdateResource then fetches them one after another into the
 * temporary folder, beside a new record, and marks the set once it is complete. CheckTempResource
 * moves a marked set into the data folder. The Discard functions take out downloads that cannot be
 * used, and drop an installed file's record before the file, so that a stop in between costs no
 * more than another download.
 */
#include "online/update/ResourceUpdateManager.h"

#include "data/save/PrefStoreWarpper.h"
#include "data/tables/DataMgr.h"
#include "engine/assets/TextAsset.h"
#include "engine/formats/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/assets/AssetLoading.h"
#include "framework/assets/SaveFile.h"
#include "level/LevelManager.h"
#include "level/rules/LevelLayout.h"
#include "online/net/Callbacks.h"
#include "online/platform/AppCenter.h"
#include "online/update/HttpDownloadUtils.h"
#include "online/update/PackCheck.h"
#include "shell/Config.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace fs = std::filesystem;
using engine::Json;
using namespace OstCommon;
using namespace Vantrel;

namespace
{

constexpr std::string_view kShippedRcPath = "_android/___rc";
constexpr float kBytesPerMegabyte = 1'000'000;

// Lists what lies directly in the folder, without going into subfolders. A folder that cannot be
// read gives an empty list, or what was read up to the error. The list is finished before it is
// returned, so callers may move and delete the files while they go through it.
std::vector<fs::path> FilesIn(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
    {
        // An entry whose kind cannot be read counts as a file.
        if (std::error_code ignored; !entry->is_directory(ignored))
            files.push_back(entry->path());
    }
    return files;
}

// The configuration goes first, so that a set cut short is never installed as if it were whole.
void RemoveWaitingFiles(const fs::path& tempFolder)
{
    SaveFile::Delete(tempFolder / ResourceUpdateManager::rcFileName);
    for (const fs::path& file : FilesIn(tempFolder))
        SaveFile::Delete(file);
}

// An error while looking counts as absent.
bool Exists(const fs::path& file)
{
    std::error_code ignored;
    return fs::exists(file, ignored);
}

// The server chooses these names, so they must neither leave the folder nor replace the update's own bookkeeping.
bool IsAcceptableFileName(std::string_view name)
{
    // Taken as unsigned, since with a signed char the bytes of non-ASCII letters would be negative
    // and be refused as control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    if (name.empty() || name == "." || name == ".." || std::any_of(name.begin(), name.end(), isForbidden))
        return false;

    for (const std::string_view own : {ResourceUpdateManager::rcFileName, ResourceUpdateManager::localRcFileName,
                                       ResourceUpdateManager::tempDir, AppCenter::kSaveFileName})
    {
        // Compared without regard to case, because some file systems take two such names for the
        // same file.
        if (engine::ToLower(name) == engine::ToLower(own))
            return false;
    }
    return true;
}

// Has to hold before FindEntry is called, which reads "content" without looking.
bool IsConfiguration(const Json& configuration)
{
    return configuration.Has("content") && configuration["content"].IsArray();
}

// Gives the position of the first entry with that name, and not the entry, so that
// UpdatePersistentRcJson can edit it in place.
std::optional<std::size_t> FindEntry(const Json& configuration, const std::string& fileName)
{
    const std::vector<Json>& entries = configuration["content"].Items();
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        if (entries[i].TryString("file") == fileName)
            return i;
    }
    return std::nullopt;
}

// The name and the digest must both agree; a recorded entry without an "md5" counts as not
// installed.
bool IsInstalled(const Json& installed, const std::string& fileName, const std::string& md5)
{
    const std::optional<std::size_t> index = FindEntry(installed, fileName);
    return index && installed["content"][*index].TryString("md5") == md5;
}

// Used for the configuration only, whose digest covers its bytes followed by the salt. The files
// it lists are compared by the digest of their bytes alone.
bool HasSaltedDigest(const std::string& bytes, const std::string& md5)
{
    return HttpUtils::Md5SumOfBytes(bytes + ResourceUpdateManager::rcMd5Secret()) == md5;
}

// With a kickVersion of 12, a required 15 gives true and a required 12 gives false.
bool IsDataOlderThan(const Json& entry, std::string_view versionKey, bool whenAbsent)
{
    const std::optional<int> version = entry.TryInt(versionKey);
    return version ? DataMgr::Instance().GameConfig().kickVersion < *version : whenAbsent;
}

// Saved at once, because the mark decides at a later start whether the waiting files are
// installed.
void SetCompleteSetWaiting(bool isWaiting)
{
    PrefStoreWarpper::SetInt(ResourceUpdateManager::KEY_TEMP_RESOURCE, isWaiting ? 1 : 0);
    PrefStoreWarpper::Save();
}

} // namespace

// Members are initialised in the order of their declaration, so m_dataFolder has to be declared
// before the paths built from it.
ResourceUpdateManager::ResourceUpdateManager()
    : m_dataFolder(engine::Device::Instance().PersistentDataPath()), m_tempFolder(m_dataFolder / tempDir),
      m_persistentRcFileName(m_dataFolder / rcFileName), m_localRcFileName(m_dataFolder / localRcFileName)
{}

std::string ResourceUpdateManager::rcMd5Secret()
{
    return Settings::Instance().Text("resourceSalt");
}

std::optional<std::string> ResourceUpdateManager::LoadBinFile(const fs::path& path)
{
    return engine::ReadFile(path);
}

// A file that is missing or is not JSON gives a null value, so callers ask IsConfiguration before
// they read it.
Json ResourceUpdateManager::LoadJsonFile(const fs::path& path)
{
    return Json::Parse(LoadBinFile(path).value_or("")).value_or(Json());
}

// --- Installing

void ResourceUpdateManager::CheckTempResource(const Action& onDone)
{
    // Without the mark, the files in the temporary folder are an unfinished set and stay where
    // they are.
    if (PrefStoreWarpper::GetInt(KEY_TEMP_RESOURCE) == 1)
    {
        bool isAllMoved = true;
        for (const fs::path& file : FilesIn(m_tempFolder))
        {
            // A failed move does not stop the others. The mark then stays, and the next call moves
            // what is left.
            if (file.filename() != rcFileName)
                isAllMoved &= SaveFile::Move(file, m_dataFolder / file.filename());
        }
        // The record moves last, so that it never lists a file that has not arrived. It may be
        // absent: an earlier call was stopped after moving it, or every file of the update was
        // left out. The set then counts as installed all the same.
        const fs::path newRc = m_tempFolder / rcFileName;
        if (isAllMoved && (!Exists(newRc) || SaveFile::Move(newRc, m_persistentRcFileName)))
            SetCompleteSetWaiting(false);
    }
    CallIfSet(onDone);
}

// Looks through the whole data folder; PackCheck finds no fault in files of other kinds, so those
// stay.
bool ResourceUpdateManager::DiscardUnsoundPacks()
{
    bool isAnyDiscarded = false;
    for (const fs::path& file : FilesIn(m_dataFolder))
    {
        const std::optional<std::string> fault = PackCheck::FindFault(file);
        if (!fault)
            continue;
        GameUtils::LogError(fmt::format("The downloaded {} is discarded: {}.", file.filename().string(), *fault));
        // The record goes first, so that it never speaks of a file that has gone.
        ForgetInstalled(file.filename().string());
        SaveFile::Delete(file);
        isAnyDiscarded = true;
    }
    return isAnyDiscarded;
}

// Removes each downloaded layout that cannot be loaded, so that the shipped one takes its place.
// False means that a level fails because of the downloaded tables, which this function leaves in
// place; the levels after it are not looked at.
bool ResourceUpdateManager::DiscardUnplayableLevels()
{
    const auto isInstalled = [this](std::string_view path) { return Exists(m_dataFolder / Utils::PackNameOf(path)); };
    const auto findFault = [](int level) -> std::optional<std::string> {
        try
        {
            LevelManager::LoadLayout(level);
            return std::nullopt;
        }
        catch (const InvalidLayout& error)
        {
            return error.what();
        }
    };
    // A layout and its pair count can disagree only where one of them was downloaded.
    const bool areTablesInstalled = isInstalled("Data/level_data") || isInstalled("Data/level_pairs_count");
    // Levels count up from 0 without a gap, and the first number without a level ends the search.
    for (int level = 0; DataMgr::Instance().HasLevel(level); ++level)
    {
        const std::string path = "Level/" + LevelLayout::NameOf(level);
        const bool isLayoutInstalled = isInstalled(path);
        if (!isLayoutInstalled && !areTablesInstalled)
            continue;
        std::optional<std::string> fault = findFault(level);
        if (fault && isLayoutInstalled)
        {
            const std::string pack = Utils::PackNameOf(path);
            GameUtils::LogError(fmt::format("The downloaded {} is discarded: {}.", pack, *fault));
            ForgetInstalled(pack);
            SaveFile::Delete(m_dataFolder / pack);
            // With the pack gone the layout is the shipped one, which needs another look only if
            // it meets downloaded tables.
            fault = areTablesInstalled ? findFault(level) : std::nullopt;
        }
        // Only downloaded tables can lead here, as without them the fault was cleared above.
        if (fault)
        {
            GameUtils::LogError(fmt::format("The downloaded tables do not fit level {}: {}.", level, *fault));
            return false;
        }
    }
    return true;
}

// Takes the file out of the record, so that the next check finds it missing and lists it again if
// the server still offers it. The record is not rewritten when it does not name the file.
void ResourceUpdateManager::ForgetInstalled(const std::string& fileName)
{
    Json installed = LoadJsonFile(m_persistentRcFileName);
    if (!IsConfiguration(installed) || !FindEntry(installed, fileName))
        return;
    Json kept = Json::Array();
    for (const Json& entry : installed["content"].Items())
    {
        if (entry.TryString("file") != fileName)
            kept.Add(entry);
    }
    installed.Set("content", std::move(kept));
    SaveFile::SaveBytes(m_persistentRcFileName, installed.Dump());
}

void ResourceUpdateManager::DiscardDownloadedFiles()
{
    // The records go first, so that they never speak of a file that has gone.
    SetCompleteSetWaiting(false);
    SaveFile::Delete(m_persistentRcFileName);
    for (const fs::path& file : FilesIn(m_dataFolder))
    {
        // The one file that is spared here. Subfolders are left alone, apart from the files in the
        // temporary folder.
        if (file.filename() != AppCenter::kSaveFileName)
            SaveFile::Delete(file);
    }
    for (const fs::path& file : FilesIn(m_tempFolder))
        SaveFile::Delete(file);
}

// Uses only the folder it is given and no member of a manager. The mark of a complete set may stay
// on: CheckTempResource then finds an empty folder and takes it off.
void ResourceUpdateManager::GiveRoomToSaves(const fs::path& dataFolder)
{
    const fs::path tempFolder = dataFolder / tempDir;
    const std::optional<std::uintmax_t> free = engine::FreeSpace(dataFolder);
    // Free space that cannot be measured is no reason to delete anything.
    if (!free || *free >= kRoomForSaves || FilesIn(tempFolder).empty())
        return;

    GameUtils::LogError(fmt::format("The data update waiting in {} is removed: the saves keep {:.1f} MB, and the data "
                                    "folder has {:.1f} MB free.",
                                    tempFolder.string(), static_cast<float>(kRoomForSaves) / kBytesPerMegabyte,
                                    static_cast<float>(*free) / kBytesPerMegabyte));
    RemoveWaitingFiles(tempFolder);
}

// --- Checking

void ResourceUpdateManager::CheckResourceUpdate(CheckResourceUpdateCallback callback)
{
    // Emptied first, so that a repeated check does not add to the list of the one before.
    m_downloadFileList.clear();
    const Json& entries = AppCenter::Instance().ResourceUpdate();
    if (!entries.IsArray() || entries.Size() == 0)
    {
        callback(false, false, false);
        return;
    }

    // Must come before the comparison, since it puts the record in place that
    // GenerateDownloadFileList reads.
    CheckPersistentRcFile();
    const Json& entry = entries.Items().front();
    // An entry without "forceVersion" forces the update, while one without "alertVersion" raises
    // no alert.
    const bool isForce = IsDataOlderThan(entry, "forceVersion", true);
    const bool isAlert = IsDataOlderThan(entry, "alertVersion", false);
    CheckLocalRcFile(entry, [=, this](bool isCurrent) {
        if (isCurrent)
            GenerateDownloadFileList();
        // Without room the list is emptied, and the callback hears that there is nothing to
        // download.
        if (!m_downloadFileList.empty() && !HasRoomForDownload())
            m_downloadFileList.clear();
        callback(!m_downloadFileList.empty(), isForce, isAlert);
    });
}

void ResourceUpdateManager::CheckPersistentRcFile()
{
    // Downloads last only as long as the app version they were made under. The new version is
    // noted after they are gone, so that a stop in between repeats the removal.
    if (PrefStoreWarpper::GetString(KEY_RESOURCE_VERSION) != Config::APP_VERSION)
    {
        DiscardDownloadedFiles();
        PrefStoreWarpper::SetString(KEY_RESOURCE_VERSION, Config::APP_VERSION);
        PrefStoreWarpper::Save();
    }

    if (Exists(m_persistentRcFileName))
        return;
    // The shipped record starts the comparison, so files that it lists with the same digest are
    // not downloaded.
    if (const auto shipped = engine::Resources::Instance().Load<engine::TextAsset>(kShippedRcPath))
        SaveFile::SaveBytes(m_persistentRcFileName, shipped->Text());
}

void ResourceUpdateManager::CheckLocalRcFile(const Json& entry, const std::function<void(bool isCurrent)>& onDone)
{
    const std::string md5 = entry.TryString("md5").value_or("");
    const std::optional<std::string> localCopy = LoadBinFile(m_localRcFileName);
    // A copy with the digest that the server names is current and needs no download. onDone then
    // runs before this function returns, otherwise when the download ends.
    if (localCopy && HasSaltedDigest(*localCopy, md5))
    {
        onDone(true);
        return;
    }

    HttpDownloadUtils::Instance().Request(entry.TryString("url").value_or(""), [=, this](const TransferResult& result) {
        const bool isSound = result.error.empty() && HasSaltedDigest(result.body, md5);
        if (!isSound)
            GameUtils::Log("download rc: " + (result.error.empty() ? "md5 check filed" : result.error));
        // Only sound bytes replace the copy. A failed save counts as not current, because
        // GenerateDownloadFileList reads the configuration back from the file.
        onDone(isSound && SaveFile::SaveBytes(m_localRcFileName, result.body));
    });
}

void ResourceUpdateManager::GenerateDownloadFileList()
{
    m_persistentRcJson = LoadJsonFile(m_persistentRcFileName);
    // An unreadable record is treated as nothing installed, so every acceptable file of the
    // configuration is listed.
    if (!IsConfiguration(m_persistentRcJson))
        m_persistentRcJson = Json::Object({{"uh", ""}, {"content", Json::Array()}});

    m_localRcJson = LoadJsonFile(m_localRcFileName);
    // "uh" is the start of every download address, so nothing can be fetched without it.
    if (!IsConfiguration(m_localRcJson) || !m_localRcJson.TryString("uh"))
    {
        GameUtils::LogError("The resource configuration cannot be read.");
        return;
    }

    for (const Json& entry : m_localRcJson["content"].Items())
    {
        const std::string file = entry.TryString("file").value_or("");
        const std::optional<std::string> md5 = entry.TryString("md5");
        // A bad entry is passed over and the rest still count. Of two entries with one name the
        // first to be listed wins. A negative size becomes 0, since HasRoomForDownload turns it
        // into an unsigned number, where -1 would be enormous.
        if (!md5 || !IsAcceptableFileName(file))
            GameUtils::LogError("Refused an entry of the resource configuration: " + entry.Dump());
        else if (!IsInstalled(m_persistentRcJson, file, *md5) && !IsListed(file))
            m_downloadFileList.push_back({file, *md5, std::max<std::int64_t>(entry.TryLong("size").value_or(0), 0)});
    }
}

bool ResourceUpdateManager::IsListed(std::string_view fileName) const
{
    return std::any_of(m_downloadFileList.begin(), m_downloadFileList.end(),
                       [fileName](const Download& download) { return download.file == fileName; });
}

// Adds up the listed sizes, not those of the files received; 2,500,000 bytes give 2.5.
float ResourceUpdateManager::GetTotalUpdateSize() const
{
    double bytes = 0;
    for (const Download& download : m_downloadFileList)
        bytes += static_cast<double>(download.size);
    return static_cast<float>(bytes) / kBytesPerMegabyte;
}

// An update that would leave the saves no room is put off, and what an earlier try of it fetched gives its room back.
bool ResourceUpdateManager::HasRoomForDownload()
{
    const std::optional<std::uintmax_t> free = engine::FreeSpace(m_dataFolder);
    // Free space that cannot be measured does not hold the update back.
    if (!free)
        return true;

    std::uintmax_t needed = kRoomForSaves;
    std::uintmax_t fetched = 0;
    for (const Download& download : m_downloadFileList)
    {
        needed += static_cast<std::uintmax_t>(download.size);
        std::error_code missing;
        // On an error file_size returns the largest possible number, which must not be added to
        // the sum.
        const std::uintmax_t size = fs::file_size(m_tempFolder / download.file, missing);
        fetched += missing ? 0 : size;
    }
    // Files fetched earlier are counted in needed but already take up disk space, so their size is
    // added to the free space. If 10 MB are kept for saves, 30 MB are listed, 12 MB of them
    // fetched and 28 MB free, then 40 <= 28 + 12 and the update fits.
    if (needed <= *free + fetched)
        return true;

    GameUtils::LogError(fmt::format("The data update is put off: its {:.1f} MB and the {:.1f} MB kept for the saves do "
                                    "not fit in the {:.1f} MB free in the data folder.",
                                    GetTotalUpdateSize(), static_cast<float>(kRoomForSaves) / kBytesPerMegabyte,
                                    static_cast<float>(*free + fetched) / kBytesPerMegabyte));
    // The record goes first, so that it never speaks of a file that has gone.
    SetCompleteSetWaiting(false);
    RemoveWaitingFiles(m_tempFolder);
    return false;
}

// --- Downloading

void ResourceUpdateManager::StartUpdateResource(Action onEnd, ResourceUpdateProgressCallback onProgress)
{
    m_onEnd = std::move(onEnd);
    m_onProgress = std::move(onProgress);
    m_timeOuts = 0;

    // The mark goes before the folder is touched, so that a stop from here on cannot install a
    // half-changed set.
    SetCompleteSetWaiting(false);
    SaveFile::Mkdir(m_tempFolder);
    // What an earlier update left behind must not be installed with this one.
    for (const fs::path& file : FilesIn(m_tempFolder))
    {
        // Listed files stay, as TakeIfFetchedEarlier may still use them. An old record is not on
        // the list and goes too; Keep writes a new one.
        if (!IsListed(file.filename().string()))
            SaveFile::Delete(file);
    }
    UpdateResource(0);
}

void ResourceUpdateManager::UpdateResource(std::size_t index)
{
    const std::size_t count = m_downloadFileList.size();
    // Passes over what an earlier try has fetched, and stops at the first file that needs a
    // download.
    for (; index < count; ++index)
    {
        const Landing landing = TakeIfFetchedEarlier(m_downloadFileList[index]);
        if (landing == Landing::DoesNotFit)
            return PutOffForRoom(m_downloadFileList[index].file);
        if (landing == Landing::NotFetched)
            break;
    }

    // The index is also the number of files dealt with: 3 of 8 means that the fourth is next.
    CallIfSet(m_onProgress, static_cast<int>(index), static_cast<int>(count));
    if (index == count)
    {
        EndUpdate(true);
        return;
    }

    const std::string url = m_localRcJson["uh"].AsString() + engine::Url::Escape(m_downloadFileList[index].file);
    // The index must still name the same file when the answer comes. RetryLater reorders the list
    // only between downloads, and CheckResourceUpdate, which empties it, must not run during one.
    HttpDownloadUtils::Instance().Request(url, [this, index](const TransferResult& result) {
        // Counts time-outs in a row over all files; any other outcome starts again from 0.
        m_timeOuts = result.outcome == TransferResult::Outcome::TimedOut ? m_timeOuts + 1 : 0;
        const Download& download = m_downloadFileList.at(index);
        switch (Take(download, result))
        {
        case Landing::Kept:
            return UpdateResource(index + 1);
        case Landing::NotFetched:
            return RetryLater(index);
        case Landing::DoesNotFit:
            return PutOffForRoom(download.file);
        }
    });
}

ResourceUpdateManager::Landing ResourceUpdateManager::TakeIfFetchedEarlier(const Download& download)
{
    const std::optional<std::string> bytes = LoadBinFile(m_tempFolder / download.file);
    // A file cut short by a stop has another digest, and is fetched again.
    if (!bytes || HttpUtils::Md5SumOfBytes(*bytes) != download.md5)
        return Landing::NotFetched;
    // The file still has to be noted, because the new record starts from the installed one at each
    // check.
    return Keep(download, std::ssize(*bytes));
}

ResourceUpdateManager::Landing ResourceUpdateManager::Take(const Download& download, const TransferResult& result)
{
    // Checked before writing, so bytes with a wrong digest never reach the temporary folder.
    if (!result.error.empty() || HttpUtils::Md5SumOfBytes(result.body) != download.md5)
    {
        GameUtils::Log("download " + download.file + ": " + (result.error.empty() ? "md5 check filed" : result.error));
        return Landing::NotFetched;
    }
    // The file is written before Keep runs, as PackCheck reads the pack from disk.
    if (!Write(m_tempFolder / download.file, result.body, static_cast<std::uintmax_t>(download.size)))
        return Landing::DoesNotFit;
    return Keep(download, std::ssize(result.body));
}

// A pack that the game could not use is left out, and the one in use stays; the update goes on without it. The next
// check offers it again, in case the publisher has mended it.
ResourceUpdateManager::Landing ResourceUpdateManager::Keep(const Download& download, std::int64_t size)
{
    const fs::path file = m_tempFolder / download.file;
    if (const std::optional<std::string> fault = PackCheck::FindFault(file))
    {
        GameUtils::LogError(fmt::format("The data update leaves out {}: {}.", download.file, *fault));
        SaveFile::Delete(file);
        // Counts as Kept so that UpdateResource goes on to the next file, although the record gets
        // no note of it.
        return Landing::Kept;
    }
    // The whole record is written again after each file. It starts from the installed one, so it
    // also covers the files that this update does not touch.
    const bool isNoted = UpdatePersistentRcJson(m_persistentRcJson, size, download.file, download.md5);
    return isNoted ? Landing::Kept : Landing::DoesNotFit;
}

// The check before the download made room for the sizes that the configuration lists, which may be short of the real
// ones: a file larger than listed lands only where it leaves the saves their room. A write that the disk refuses does
// not fit either.
bool ResourceUpdateManager::Write(const fs::path& file, std::string_view bytes, std::uintmax_t listedSize)
{
    const std::optional<std::uintmax_t> free = engine::FreeSpace(m_dataFolder);
    // A file listed with 5 MB that has 7 MB must leave the saves their room, while one of 5 MB or
    // less is written without this test.
    if (free && bytes.size() > listedSize && bytes.size() + kRoomForSaves > *free)
        return false;
    return SaveFile::SaveBytes(file, bytes);
}

// The check offers the update again at the next start, where it is put off at once unless there is room by then.
void ResourceUpdateManager::PutOffForRoom(const std::string& fileName)
{
    GameUtils::LogError(fmt::format("The data update is put off: {} does not fit in the data folder beside the {:.1f} "
                                    "MB kept for the saves.",
                                    fileName, static_cast<float>(kRoomForSaves) / kBytesPerMegabyte));
    // The set is marked complete only at its end, so no record speaks of these files.
    RemoveWaitingFiles(m_tempFolder);
    EndUpdate(false);
}

void ResourceUpdateManager::RetryLater(std::size_t index)
{
    const auto failed = m_downloadFileList.begin() + static_cast<std::ptrdiff_t>(index);
    // Gives up when this file has failed too often, or when too many downloads in a row have timed
    // out, whichever files they were. What has been fetched stays for the next try.
    if (++failed->failures >= kMaxAttemptsPerFile || m_timeOuts >= kMaxTimeOuts)
    {
        GameUtils::LogError("The data update is put off: " + failed->file + " cannot be fetched.");
        EndUpdate(false);
        return;
    }
    // The failed file goes to the end, so that the others get their turn first. With A done and B
    // failing at index 1, A B C D becomes A C D B, and the same index now names C. The last file
    // simply stays and is tried again.
    std::rotate(failed, failed + 1, m_downloadFileList.end());
    UpdateResource(index);
}

void ResourceUpdateManager::EndUpdate(bool isComplete)
{
    // Marked before onEnd runs, so that the handler may install the set straight away with
    // CheckTempResource.
    SetCompleteSetWaiting(isComplete);
    m_onProgress = {};
    // The member is emptied before the call, so a handler that starts another update does not lose
    // the one it sets.
    CallIfSet(std::exchange(m_onEnd, {}));
}

bool ResourceUpdateManager::UpdatePersistentRcJson(Json& persistentRc, std::int64_t size, const std::string& fileName,
                                                   const std::string& md5)
{
    Json& content = persistentRc.Edit("content");
    // An entry that is already there is changed in place, so that an updated file does not appear
    // twice.
    if (const std::optional<std::size_t> index = FindEntry(persistentRc, fileName))
        content.Edit(*index).Set("size", size).Set("md5", md5);
    else
        content.Add(Json::Object({{"file", fileName}, {"size", size}, {"md5", md5}}));
    // The largest number as the listed size switches off the test for room, so the record is
    // refused only if the disk refuses it.
    return Write(m_tempFolder / rcFileName, persistentRc.Dump(), std::numeric_limits<std::uintmax_t>::max());
}
