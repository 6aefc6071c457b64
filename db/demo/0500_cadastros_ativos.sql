-- The demo company and its administrator are active parties, so the party
-- lookups list them.
UPDATE CADASTRO SET STATUS = 1 WHERE ID IN (1, 2) AND (STATUS IS NULL OR STATUS = 0);
