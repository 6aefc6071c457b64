#!/usr/bin/env python3
"""Builds resources/touch/icf.txt, the word list of the on-screen keyboard's
word prediction: one "word,rank" line per word, rank 1 for the most frequent.

The frequencies are counted over two Portuguese corpora: the program's own
texts (string literals under src/, which hold the words users of a sales
system type) and the Brazilian Portuguese manual pages. Only words of the
Brazilian Portuguese word list count, less the English words that the
manual pages quote and that the Portuguese list happens to hold. Needs the Debian packages wbrazilian
and manpages-pt-br; run it from the repository root.
"""
import collections
import gzip
import pathlib
import re
import sys

LIMITE = 8000
DICIONARIO = pathlib.Path("/usr/share/dict/brazilian")
MANUAIS = pathlib.Path("/usr/share/man/pt_BR")
PALAVRA = re.compile(r"[a-zà-öø-ÿ]{2,}")
LITERAL = re.compile(r'QStringLiteral\("((?:[^"\\]|\\.)*)"\)|u8?"((?:[^"\\]|\\.)*)"')
ROFF = re.compile(r"\\f[A-Z]|\\\(..|\\[-&e]|^\.[A-Za-z]+", re.M)
PORTUGUES = {"de", "do", "da", "dos", "das", "não", "para", "com", "em", "no", "na", "um", "uma", "que"}
ACENTOS = set("áàâãéêíóôõúç")
INGLES = {"the", "of", "and", "to", "is", "file", "files", "man", "gnu", "this", "with", "on", "by", "be", "are",
          "not", "or", "if", "it", "an", "that", "from", "can", "will", "you", "see", "all", "at", "which", "when"}
PESO_PROGRAMA = 5  # the program's words are what its users type most


def palavras(texto):
    return PALAVRA.findall(texto.lower())


def main():
    conhecidas = {l.strip().lower() for l in DICIONARIO.read_text(encoding="utf-8").splitlines()}
    contagem = collections.Counter()
    for fonte in pathlib.Path("src").rglob("*.cpp"):
        for m in LITERAL.finditer(fonte.read_text(encoding="utf-8", errors="ignore")):
            texto = palavras(m.group(1) or m.group(2) or "")
            if not PORTUGUES.intersection(texto) and not any(c in ACENTOS for c in "".join(texto)):
                continue  # identifiers, SQL and English texts of the code
            for p in texto:
                contagem[p] += PESO_PROGRAMA
    for manual in MANUAIS.rglob("*.gz"):
        with gzip.open(manual, "rt", encoding="utf-8", errors="ignore") as f:
            contagem.update(palavras(ROFF.sub(" ", f.read())))
    escolhidas = [p for p, n in contagem.most_common() if p in conhecidas and n >= 2
                  and p not in INGLES][:LIMITE]
    saida = pathlib.Path("resources/touch/icf.txt")
    saida.write_text("".join(f"{p},{i}\n" for i, p in enumerate(escolhidas, 1)), encoding="utf-8")
    print(f"{len(escolhidas)} palavras em {saida}", file=sys.stderr)


if __name__ == "__main__":
    main()
