# Runs a program on a pseudo-terminal and answers its prompts: QD_ANSWERS holds
# "prompt=answer" pairs separated by ";", answered in order as each prompt appears.
# Prints everything the program wrote and exits with its exit status.
import os
import pty
import sys

answers = [pair.split("=", 1) for pair in os.environ.get("QD_ANSWERS", "").split(";") if pair]
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
out = b""
seen = 0
while True:
    try:
        data = os.read(fd, 4096)
    except OSError:
        break
    if not data:
        break
    out += data
    if answers and answers[0][0].encode() in out[seen:]:
        seen = out.index(answers[0][0].encode(), seen) + len(answers[0][0])
        os.write(fd, answers[0][1].encode() + b"\n")
        answers.pop(0)
_, status = os.waitpid(pid, 0)
sys.stdout.write(out.decode("utf-8", "replace"))
sys.exit(os.waitstatus_to_exitcode(status))
