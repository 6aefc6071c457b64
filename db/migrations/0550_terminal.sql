-- The workstations' terminal rows and the company logo of the prints.
--
-- TERMINAL: the terminal file of a workstation names its row by ID; the
-- row holds the settings of the receipt printer: the ESC/POS dialect (an
-- ordinal of the printer models, 7 to 19), whether accents are sent in the
-- Windows-1252 table ('S' or 'N'), the print queue of the test page and
-- the company whose logo it prints.

CREATE TABLE TERMINAL (
  ID INTEGER NOT NULL,
  COD_TERMINAL INTEGER,
  DESCRICAO VARCHAR(100),
  FK_EMPRESA INTEGER,
  NAO_FISCAL_TIPO_IMP_RDPRINT INTEGER,
  NAO_FISCAL_ACENTUACAO CHAR(1),
  IMPRESSORA_ECF_NAO_FISCAL VARCHAR(100),
  CONSTRAINT PK_TERMINAL PRIMARY KEY (ID)
);

CREATE SEQUENCE GEN_TERMINAL;

-- The company logo of the prints (the fiscal logo is NFE_LOGO_EMPRESA).
ALTER TABLE PARAMETROS_IMPRESSO ADD LOGO BLOB SUB_TYPE 0;
