"""What an operator reads of a service: every line of its log, the last one included, says when, how grave and which
service wrote it; and what the hosts of a service that died left behind goes when the next one starts."""

import shutil
import tempfile
from pathlib import Path

from harness import Scenario, main
from service import Service


class ServiceLog(Scenario):
    def test_every_line_has_its_time_level_and_service_and_a_dead_hosts_folder_goes(self):
        data = Path(tempfile.mkdtemp(prefix="tarnwick-log-"))
        self.addCleanup(shutil.rmtree, data, True)
        left = data / "hosts" / "tarnwick-KJ3X7"
        (left / "saves").mkdir(parents=True)
        (left / "saves" / "save.json").write_text("{}")

        service = Service(data_dir=data)
        self.addCleanup(service.close)
        self.assertFalse(left.exists(), "the folder of a host that died with an earlier start is removed")
        self.assertIn("Removed the folders of 1 hosts", service.log())
        service.stop()
        self.assertEqual(service.unmarked_lines(), [])
        self.assertIn("The service stops", service.log().splitlines()[-1])

        # A service that cannot start ends with a line of the log as well.
        service.start_again()
        with self.assertRaises(AssertionError) as refused:
            Service(data_dir=data)
        self.assertRegex(str(refused.exception).splitlines()[-1],
                         r"Z error +\[127\.0\.0\.1:0\] The service ends: another service is using")


if __name__ == "__main__":
    main()
