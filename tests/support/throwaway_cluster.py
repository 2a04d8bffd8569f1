"""A PostgreSQL cluster for one check or one benchmark: made by initdb in a folder of its own,
reached only on a Unix socket in that folder (no TCP port), run as an unprivileged user (nobody when
started as root, since the server refuses root), and stopped by stop() however the caller ends."""

import glob
import os
import pwd
import subprocess


class Cluster:
    def __init__(self, folder, step_seconds, settings=(), locale="C.UTF-8"):
        """`folder` is made here; its parent must be reachable by nobody. `settings` are the
        server's -c options beyond the socket's; `locale` the databases' language, which orders
        their texts. `bin` is None where no server is installed."""
        servers = sorted(glob.glob("/usr/lib/postgresql/*/bin/pg_ctl"))
        self.bin = os.path.dirname(servers[-1]) if servers else None
        self.folder = folder
        self.data = os.path.join(folder, "data")
        self.step_seconds = step_seconds
        self.settings = list(settings)
        self.locale = locale
        self.as_user = []
        os.mkdir(folder, 0o700)
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            os.chown(folder, nobody.pw_uid, nobody.pw_gid)
            self.as_user = ["setpriv", "--reuid=%d" % nobody.pw_uid, "--regid=%d" % nobody.pw_gid,
                            "--clear-groups", "env", "HOME=" + folder]

    def _server(self, arguments):
        return subprocess.run(self.as_user + [os.path.join(self.bin, arguments[0])] + arguments[1:],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=self.step_seconds)

    def start(self, fail):
        """initdb and pg_ctl start; `fail(message)` when either does not succeed."""
        options = " ".join(["-k", self.folder, "-c", "listen_addresses="] +
                           [part for setting in self.settings for part in ("-c", setting)])
        for arguments in (["initdb", "--pgdata=" + self.data, "--username=talmir", "--auth=trust",
                           "--encoding=UTF8", "--locale=" + self.locale, "--no-sync"],
                          ["pg_ctl", "--pgdata=" + self.data, "--log=" + os.path.join(self.folder, "server.log"),
                           "--wait", "--timeout=%d" % self.step_seconds, "--options=" + options, "start"]):
            result = self._server(arguments)
            if result.returncode != 0:
                fail("%s: %s" % (arguments[0], result.stdout.decode(errors="replace")))

    def connect_here(self):
        """psql and its kind, from now on, reach this cluster's database "postgres" as talmir."""
        os.environ.update(PGHOST=self.folder, PGUSER="talmir", PGDATABASE="postgres", PGCONNECT_TIMEOUT="10")
        for name in ("PGPORT", "PGHOSTADDR", "PGSERVICE", "PGPASSWORD"):
            os.environ.pop(name, None)

    def stop(self):
        if self.bin and os.path.exists(os.path.join(self.data, "postmaster.pid")):
            self._server(["pg_ctl", "--pgdata=" + self.data, "--mode=immediate", "--wait",
                          "--timeout=%d" % self.step_seconds, "stop"])
