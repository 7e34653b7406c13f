/*
 * Registers a copy of SQLite's default file system as the new default, with only the open call
 * replaced. Each file opened through it is a small wrapper in front of the real file, and its
 * method table passes calls on to that file. Writes first look at a switch in the owning object
 * and fail while it is on. Files reach the switch through their owner pointer, so a test can flip
 * it while a database is open.
 */
#pragma once
// A SQLite file system that works like the default one until the test says the disk is full: from
// then on every write to a file fails with SQLITE_FULL, as on a device with no space left.
#include <sqlite3.h>

namespace platform::testing {

// Must outlive the connections opened through it: SQLite holds a pointer to vfs_, and open files
// point to methods_ and to this object.
class FullDiskVfs {
public:
    // Connections opened while it lives use it (it registers as the default file system).
    FullDiskVfs() : real_(sqlite3_vfs_find(nullptr)), vfs_(*real_) {
        vfs_.zName = "fizzle-full-disk";
        // SQLite allocates this many bytes for each file it opens, so the sum has to cover the
        // wrapper and the real file behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        // Open is static and finds its way back to this object through this pointer.
        vfs_.pAppData = this;
        vfs_.xOpen = &Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FullDiskVfs() { sqlite3_vfs_unregister(&vfs_); }
    // A copy would have a different address from the one SQLite and pAppData hold.
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    // Takes effect from the next write, also for files that are already open, and can be switched
    // back.
    void SetFull(bool full) { full_ = full; }

private:
    // The real file lives right behind the wrapper, in the space szOsFile asked for.
    struct File {
        // Has to stay the first member: SQLite only knows the sqlite3_file pointer, and the casts
        // to File depend on both having the same address.
        sqlite3_file base;
        sqlite3_file* real;
        FullDiskVfs* owner;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FullDiskVfs*>(vfs->pAppData);
        File* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->owner = self;
        // SQLite closes a file whose pMethods is set, even after a failed open. It stays null
        // until the real file turns out to have methods.
        f->base.pMethods = nullptr;
        // Passes the real file system, not the wrapper, so the real open finds its own pAppData.
        int rc = self->real_->xOpen(self->real_, name, f->real, flags, outFlags);
        // Tests the methods and not rc, because a failed open may still leave a file that has to
        // be closed.
        if (f->real->pMethods) {
            // The copy brings over iVersion, from which SQLite tells whether the shared-memory and
            // fetch entries may be called. One table can serve several files, since the functions
            // below hold no state and look up the real methods through the file they are given.
            self->methods_ = *f->real->pMethods;
            self->methods_.xClose = [](sqlite3_file* p) { return Real(p)->pMethods->xClose(Real(p)); };
            self->methods_.xRead = [](sqlite3_file* p, void* b, int n, sqlite3_int64 o) {
                return Real(p)->pMethods->xRead(Real(p), b, n, o);
            };
            self->methods_.xWrite = [](sqlite3_file* p, const void* b, int n, sqlite3_int64 o) {
                // Returns before the real file is touched, so no part of the write gets through.
                // Reads, truncates, syncs and locks carry on as usual.
                if (reinterpret_cast<File*>(p)->owner->full_) return SQLITE_FULL;
                return Real(p)->pMethods->xWrite(Real(p), b, n, o);
            };
            self->methods_.xTruncate = [](sqlite3_file* p, sqlite3_int64 s) {
                return Real(p)->pMethods->xTruncate(Real(p), s);
            };
            self->methods_.xSync = [](sqlite3_file* p, int fl) { return Real(p)->pMethods->xSync(Real(p), fl); };
            self->methods_.xFileSize = [](sqlite3_file* p, sqlite3_int64* s) {
                return Real(p)->pMethods->xFileSize(Real(p), s);
            };
            self->methods_.xLock = [](sqlite3_file* p, int l) { return Real(p)->pMethods->xLock(Real(p), l); };
            self->methods_.xUnlock = [](sqlite3_file* p, int l) { return Real(p)->pMethods->xUnlock(Real(p), l); };
            self->methods_.xCheckReservedLock = [](sqlite3_file* p, int* r) {
                return Real(p)->pMethods->xCheckReservedLock(Real(p), r);
            };
            self->methods_.xFileControl = [](sqlite3_file* p, int op, void* arg) {
                return Real(p)->pMethods->xFileControl(Real(p), op, arg);
            };
            self->methods_.xSectorSize = [](sqlite3_file* p) { return Real(p)->pMethods->xSectorSize(Real(p)); };
            self->methods_.xDeviceCharacteristics = [](sqlite3_file* p) {
                return Real(p)->pMethods->xDeviceCharacteristics(Real(p));
            };
            // Memory handed out here is written directly and not through xWrite, so a full disk
            // does not stop changes to it.
            self->methods_.xShmMap = [](sqlite3_file* p, int pg, int sz, int ext, void volatile** out) {
                return Real(p)->pMethods->xShmMap(Real(p), pg, sz, ext, out);
            };
            self->methods_.xShmLock = [](sqlite3_file* p, int off, int n, int fl) {
                return Real(p)->pMethods->xShmLock(Real(p), off, n, fl);
            };
            self->methods_.xShmBarrier = [](sqlite3_file* p) { Real(p)->pMethods->xShmBarrier(Real(p)); };
            self->methods_.xShmUnmap = [](sqlite3_file* p, int del) {
                return Real(p)->pMethods->xShmUnmap(Real(p), del);
            };
            self->methods_.xFetch = [](sqlite3_file* p, sqlite3_int64 o, int n, void** out) {
                return Real(p)->pMethods->xFetch(Real(p), o, n, out);
            };
            self->methods_.xUnfetch = [](sqlite3_file* p, sqlite3_int64 o, void* b) {
                return Real(p)->pMethods->xUnfetch(Real(p), o, b);
            };
            f->base.pMethods = &self->methods_;
        }
        return rc;
    }

    sqlite3_vfs* real_;
    sqlite3_vfs vfs_;
    sqlite3_io_methods methods_{};
    bool full_ = false;
};

}  // namespace platform::testing
